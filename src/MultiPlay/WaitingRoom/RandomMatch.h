#pragma once

#include <span>
#include <vector>

#include "Common/InfoData/SongsInfo.h"

/// How a random match draws its song.
namespace olvex::RandomMatch {

/// The stored levels of band 13 or 15, in ascending order. Any other band has none.
std::vector<int> LevelsOf(int band);

/// A song is listed once for each of `levels` that one of its charts has.
std::vector<const SongsInfo*> Candidates(std::span<const SongsInfo> songs, std::span<const int> levels);

/// Insanity when it is the song's hardest chart among `levels`, and otherwise Master.
Difficulty DifficultyOf(const SongsInfo& song, std::span<const int> levels);

}  // namespace olvex::RandomMatch
