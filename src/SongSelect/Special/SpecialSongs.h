#pragma once

namespace olvex {

/// The song whose start is staged by `Dromel`.
inline constexpr int kStagedSongId = 244;
/// The song whose Insanity chart is earned on `DromelPlay`.
inline constexpr int kChallengeSongId = 259;

}  // namespace olvex
