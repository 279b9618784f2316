/*
 * Checks the event rules for gauge relief and banner slots, and the lane settings that a chart
 * choice hands to the game through static fields.
 */
#include <gtest/gtest.h>

#include "Common/HandOff/SelectToGameDatas.h"
#include "SongSelect/ChartChoice.h"
#include "SongSelect/Event/EventManager.h"
#include "SongSelect/Event/EventRules.h"
#include "Support/TestDevice.h"

namespace olvex {
namespace {

TEST(Events, EachReliefPatternEasesTheGaugeAtItsOwnPace) {
  // One digit for each number of earlier tries, from none.
  const std::pair<int, std::string_view> cases[] = {
      {1, "4321000"}, {2, "444333222211"}, {3, "55544433332222211"}, {10, "000"}, {12, "22222"}, {0, "44444"},
  };
  for (const auto& [pattern, levels] : cases) {
    for (int tries = 0; tries < std::ssize(levels); ++tries) {
      // Pattern 1 after two tries reads the third digit of "4321000", so a gauge level of 2 is
      // expected.
      EXPECT_EQ(EventRules::GaugeInt(pattern, tries), levels[tries] - '0') << pattern << " after " << tries;
    }
  }
}

TEST(Events, OnlyTheFirstThreeGetABannerAndALaterOneTakesTheSlot) {
  using enum EventInfo::ReleaseType;
  // Event 4 comes fourth and gets no banner. Event 3 shares its release type with event 1 and
  // comes later, so slot 2 must hold 3.
  const auto slots = EventManager::Arrange({{.eventId = 1, .releaseType = CasualRevival},
                                            {.eventId = 2, .releaseType = TimeMachine},
                                            {.eventId = 3, .releaseType = CasualRevival},
                                            {.eventId = 4, .releaseType = MainRelease}});
  EXPECT_FALSE(slots[0]);
  EXPECT_FALSE(slots[1]);
  EXPECT_EQ(slots[2].value_or(EventInfo{}).eventId, 3);
}

TEST(Events, TheLanesFollowTheSongAndNotThePreviousPlay) {
  const test::TestDevice device;
  // The masked song goes first and sets both static fields, so the second pass fails if a plain
  // song leaves them as they were.
  for (const bool isMasked : {true, false}) {
    ChartChoice::Of({.special = isMasked ? "DlMask" : ""}, Difficulty::Master, PlayModes::Event).HandOff();
    EXPECT_EQ(SelectToGameDatas::MaskLane, isMasked);
    EXPECT_EQ(SelectToGameDatas::DummyLane, isMasked);
  }
}

}  // namespace
}  // namespace olvex
