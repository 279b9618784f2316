/*
 * Checks the random choice of anomalies over long runs from a fixed seed: which levels appear, how
 * soon an id returns and how often a phase stays plain.
 */
#include <set>

#include <gmock/gmock.h>

#include "Eight/Rules/IhenDraw.h"

namespace olvex {
namespace {

/// `perLevel` anomalies of each level; an id's hundreds are its level.
EightInfoManager Table(int perLevel) {
  EightInfoManager table;
  for (int level = 1; level <= 5; ++level) {
    for (int i = 0; i < perLevel; ++i) {
      table.cEightInfoList.push_back({100 * level + i, 0, "", "", level, false, 0});
    }
  }
  return table;
}

TEST(IhenDraw, KeepsToItsLevelsAndRepeatsNeitherAnomaliesNorPlainPhases) {
  const Random random(1);
  const std::map<int, std::set<int>> pools{{1, {1, 2}}, {2, {2, 3}}, {3, {2, 3, 4}}, {4, {3, 4, 5}}};
  for (const auto& [gameLevel, expected] : pools) {
    IhenDraw draw(Table(6), GameLevelOf(gameLevel));
    std::vector<int> drawn;
    std::set<int> levels;
    // Starts at 1, as if a plain phase had just gone by, so the first draws may add one more at
    // most.
    int plainInARow = 1;
    for (int phase = 0; phase < 600; ++phase) {
      const int id = draw.Next();
      plainInARow = id == 0 ? plainInARow + 1 : 0;
      ASSERT_LE(plainInARow, 2);
      if (id == 0) continue;
      // Looks back over the last ten anomalies, or fewer early on. The smallest pool has two
      // levels of six, so 12 ids always leave a fresh one.
      ASSERT_EQ(std::count(drawn.end() - std::min<int>(drawn.size(), 10), drawn.end(), id), 0);
      drawn.push_back(id);
      levels.insert(id / 100);
    }
    EXPECT_EQ(levels, expected);
    EXPECT_NEAR(drawn.size(), 600 * 9 / 13, 40);
  }
}

TEST(FreshDraw, ASmallPoolComesRoundInTheOrderItWasDrawn) {
  const Random random(1);
  const std::array pool{7, 8, 9};
  FreshDraw<10> draw;
  const std::array firstRound{draw.From(pool), draw.From(pool), draw.From(pool)};
  EXPECT_THAT(firstRound, testing::UnorderedElementsAreArray(pool));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(draw.From(pool), firstRound[i % 3]);
}

}  // namespace
}  // namespace olvex
