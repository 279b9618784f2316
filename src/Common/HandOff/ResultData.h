#pragma once

#include "Common/HandOff/RhythmResult.h"

namespace olvex {

/// The counts of the last play, or of a course so far.
struct ResultData {
  static inline int pjust = 0;
  static inline int just = 0;
  static inline int good = 0;
  static inline int ok = 0;
  static inline int miss = 0;
  static inline int maxcombo = 0;
  static inline int fast = 0;
  static inline int late = 0;
  static inline int score = 0;
  static inline int lbjust = 0;
  static inline MedleySongResults medleySongScore;
  static inline bool Clear = false;

  static void setCount(int pjust_, int just_, int good_, int ok_, int miss_, int maxcombo_, double score_, int fast_,
                       int late_);
  /// Adds a further song of a course. The longest combo of any song is kept.
  static void addCount(int pjust_, int just_, int good_, int ok_, int miss_, int maxcombo_, double score_, int fast_,
                       int late_);
  static void RemoveMedleyScore() { medleySongScore = {}; }
  static void SetMedleyScore(int songCount, int songScore, Medal songMedal);
  static RhythmResult cRhythmResult();
};

}  // namespace olvex
