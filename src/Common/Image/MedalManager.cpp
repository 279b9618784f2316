/*
 * Turns the result of a play into a medal, and a medal into its picture path. The play mode
 * decides whether a failed play or a zero score is turned away first and which fallback medal is
 * worked out. ComboOr then lets a play without misses replace that fallback.
 */
#include "Common/Image/MedalManager.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"

namespace olvex {

namespace {

constexpr int kClearScore = 800'000;

Medal ByScore(const RhythmResult& result) { return result.score >= kClearScore ? Medal::Clear : Medal::None; }

// Without a clear, or on another gauge level, the score alone decides: 800,000 gives Clear and
// 799,999 gives None.
Medal ByGauge(const RhythmResult& result, int gaugeLevel) {
  if (result.isClear && gaugeLevel == EventToGameDatas::kExHardGauge) return Medal::ExHard;
  if (result.isClear && gaugeLevel == EventToGameDatas::kHardGauge) return Medal::Hard;
  return ByScore(result);
}

// Gold allows at most goldLife to be lost: if MaxLife were 100 and goldLife 20, 80 left would give
// Hard and 79 Clear.
Medal ByLife() {
  return SelectToGameDatas::Life >= SelectToGameDatas::MaxLife - EventToGameDatas::goldLife ? Medal::Hard
                                                                                            : Medal::Clear;
}

// One Miss keeps the fallback, and one Good or Ok lowers AllJust to FullCombo.
Medal ComboOr(const RhythmResult& result, Medal withMisses) {
  if (result.cJudge.Miss > 0) return withMisses;
  return result.cJudge.Good == 0 && result.cJudge.Ok == 0 ? Medal::AllJust : Medal::FullCombo;
}

}  // namespace

Medal MedalManager::GetMedal(const RhythmResult& cResult, PlayModes playMode, int gaugeLevel) {
  switch (playMode) {
    case PlayModes::Event:
      return ComboOr(cResult, ByScore(cResult));
    case PlayModes::ChartLab:
      return ComboOr(cResult, ByGauge(cResult, gaugeLevel));
    case PlayModes::Medley:
      return cResult.isClear ? ComboOr(cResult, Medal::Clear) : Medal::None;
    case PlayModes::NewDan:
      return cResult.isClear ? ComboOr(cResult, ByLife()) : Medal::None;
    case PlayModes::NormalGauge:
      return cResult.isClear && cResult.score != 0 ? ComboOr(cResult, ByGauge(cResult, gaugeLevel)) : Medal::None;
    default:
      return cResult.score != 0 ? ComboOr(cResult, ByScore(cResult)) : Medal::None;
  }
}

std::string MedalImage::GetMedalImage(Medal medal) {
  return EnumMap<Medal, const char*, 6>{
      "", "", "MedalImages/Hard", "MedalImages/ExHard", "MedalImages/Fc", "MedalImages/Aj"}[medal];
}

}  // namespace olvex
