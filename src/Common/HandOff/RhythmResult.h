#pragma once

#include <array>
#include <optional>

#include "Common/System/Medal.h"

namespace olvex {

/// The most songs that a course chains.
inline constexpr int kMaxCourseSongs = 5;

/// How often each grade was given, best first.
struct RhythmJudge {
  int LimitBreakJust = 0;
  int PerfectJust = 0;
  int Just = 0;
  int Good = 0;
  int Ok = 0;
  int Miss = 0;
};

struct RhythmTiming {
  int Fast = 0;
  int Late = 0;
};

struct MedleySongResultData {
  int SongScore = 0;
  Medal SongMedal = Medal::None;
};

/// By song index; empty for the songs that a course did not reach.
using MedleySongResults = std::array<std::optional<MedleySongResultData>, kMaxCourseSongs>;

/// The outcome of one play or course.
struct RhythmResult {
  int score = 0;
  int maxCombo = 0;
  bool isClear = false;
  RhythmJudge cJudge;
  RhythmTiming cTiming;
  MedleySongResults medleySongScore;
};

}  // namespace olvex
