/*
 * Maps a random match's band to stored levels, finds the songs that have them and picks the chart
 * to play.
 */
#include "MultiPlay/WaitingRoom/RandomMatch.h"

#include <algorithm>
#include <numeric>

namespace olvex::RandomMatch {
namespace {

// Both ends are included: 131 to 149 gives 149 - 131 + 1 = 19 levels.
std::vector<int> Between(int first, int last) {
  std::vector<int> levels(last - first + 1);
  std::iota(levels.begin(), levels.end(), first);
  return levels;
}

}  // namespace

std::vector<int> LevelsOf(int band) {
  if (band == 13) return Between(131, 149);
  if (band == 15) return Between(150, 161);
  return {};
}

// The pointers refer into `songs`, which must outlive the result.
std::vector<const SongsInfo*> Candidates(std::span<const SongsInfo> songs, std::span<const int> levels) {
  std::vector<const SongsInfo*> candidates;
  for (const SongsInfo& song : songs) {
    for (const int level : levels) {
      const auto hasLevel = [&](Difficulty eDiff) { return song.diffLevel[eDiff] == level; };
      if (std::ranges::any_of(kDifficulties, hasLevel)) candidates.push_back(&song);
    }
  }
  return candidates;
}

// The last match wins, so `levels` must ascend. With Master 135 and Insanity 140, 135 chooses
// Master and 140 then replaces it with Insanity. At equal levels Master wins, being tested second.
Difficulty DifficultyOf(const SongsInfo& song, std::span<const int> levels) {
  Difficulty chosen = Difficulty::Master;
  for (const int level : levels) {
    if (level == song.diffLevel[Difficulty::Insanity]) chosen = Difficulty::Insanity;
    if (level == song.diffLevel[Difficulty::Master]) chosen = Difficulty::Master;
  }
  return chosen;
}

}  // namespace olvex::RandomMatch
