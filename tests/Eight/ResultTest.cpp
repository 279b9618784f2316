/*
 * Loads the result screen once per case and reads back its label, rank and medal. The inputs are
 * static fields of the controller, so they are set before the load that builds the screen.
 */
#include <gtest/gtest.h>

#include "Common/System/SceneName.h"
#include "Eight/EightScenes.h"
#include "Eight/Result/EightResultController.h"
#include "Support/Stage.h"

namespace olvex::test {
namespace {

TEST(EightResult, TheLifeLeftDecidesRankAndMedal) {
  struct Case {
    int life;
    bool isClear;
    const char* label;
    const char* rank;
    const char* medal;
  };
  Stage stage({{SceneName::EightResult, BuildEightResultScene}});
  // The rows sit on both sides of a limit where it matters: 280 is still SPlus and 279 is S. Full
  // life earns the Aj medal even without the clear flag, and a negative life is shown as 000.
  for (const Case& each : std::vector<Case>{{300, false, "300/300", "SPlus", "MedalImages/Aj"},
                                            {280, true, "280/300", "SPlus", "MedalImages/Clear"},
                                            {279, false, "279/300", "S", ""},
                                            {199, false, "199/300", "AA", ""},
                                            {149, false, "149/300", "A", ""},
                                            {99, false, "099/300", "B", ""},
                                            {-12, false, "000/300", "C", ""}}) {
    EightResultController::life = each.life;
    EightResultController::isClear = each.isClear;
    stage.Load(SceneName::EightResult);
    const Object& summary = *Scene::Find("Summary");
    EXPECT_EQ(summary.Find("Life")->Get<Text>()->GetText(), each.label);
    EXPECT_EQ(summary.Find("Rank")->Get<Image>()->SpriteName(), std::string("RankImages/Rank") + each.rank);
    EXPECT_EQ(summary.Find("Medal")->Get<Image>()->SpriteName(), each.medal);
  }
}

}  // namespace
}  // namespace olvex::test
