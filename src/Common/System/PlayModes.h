#pragma once

#include <array>
#include <string_view>

#include "Common/System/EnumMap.h"

namespace olvex {

/// The rules that one play runs under.
enum class PlayModes { Normal, Event, Medley, NormalGauge, ChartLab, ExTrack, LbJudge, MultiPlay, NewDan };

/// The family that a score is stored and ranked in. Numbers and names are part of the cloud's data keys.
enum class SongPlayMode { Regular, Medley, ChartLab, LBJudge, TotalRanking, Eight, Normal };

inline constexpr std::array kSongPlayModes{SongPlayMode::Regular, SongPlayMode::Medley,       SongPlayMode::ChartLab,
                                           SongPlayMode::LBJudge, SongPlayMode::TotalRanking, SongPlayMode::Eight,
                                           SongPlayMode::Normal};

template <class T>
using PerSongPlayMode = EnumMap<SongPlayMode, T, kSongPlayModes.size()>;

constexpr std::string_view Name(SongPlayMode mode) {
  return PerSongPlayMode<std::string_view>{"Regular",      "Medley", "ChartLab", "LBJudge",
                                           "TotalRanking", "Eight",  "Normal"}[mode];
}

}  // namespace olvex
