/*
 * Gathers the counts of a play in shared static fields and packs them into one `RhythmResult`. A
 * single play starts with `setCount`; further songs of a course go through `addCount`.
 */
#include "Common/HandOff/ResultData.h"

#include <algorithm>

#include "Platform/Core/Log.h"

namespace olvex {

void ResultData::setCount(int pjust_, int just_, int good_, int ok_, int miss_, int maxcombo_, double score_, int fast_,
                          int late_) {
  // `lbjust`, `Clear` and the medley scores are not reset here and keep their values.
  pjust = just = good = ok = miss = maxcombo = score = fast = late = 0;
  addCount(pjust_, just_, good_, ok_, miss_, maxcombo_, score_, fast_, late_);
}

void ResultData::addCount(int pjust_, int just_, int good_, int ok_, int miss_, int maxcombo_, double score_, int fast_,
                          int late_) {
  pjust += pjust_;
  just += just_;
  good += good_;
  ok += ok_;
  miss += miss_;
  maxcombo = std::max(maxcombo, maxcombo_);
  // Each song's fraction is dropped before adding: 100.6 twice gives 200, not 201.
  score += static_cast<int>(score_);
  fast += fast_;
  late += late_;
}

void ResultData::SetMedleyScore(int songCount, int songScore, Medal songMedal) {
  // `at` throws for an index outside the course slots.
  medleySongScore.at(songCount) = MedleySongResultData{songScore, songMedal};
  Log::Debug("{} SongScore登録 {} {}", Name(songMedal), songCount, songScore);
}

RhythmResult ResultData::cRhythmResult() {
  return {score, maxcombo, Clear, {lbjust, pjust, just, good, ok, miss}, {fast, late}, medleySongScore};
}

}  // namespace olvex
