#pragma once

namespace olvex {

/// The song whose start is staged by `Dromel`.
inline constexpr int kStagedSongId = 244;
/// The EX track that has a start screen of its own, where its Insanity chart is earned, and no mission.
inline constexpr int kChallengeSongId = 259;

}  // namespace olvex
