/*
 * Carries a finished song's counts into the result data, moves a course on to its next song, and
 * fills the result scene's parameters. StoreCounts must run before AdvanceCourse, which raises the
 * song number that both use as an index. It must also run before HandOverResult, which reads the
 * stored counts back.
 */
#include "Game/GameScripts/PlayOutcome.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/ResultParameter.h"
#include "Common/InfoData/RetrievalInfo.h"
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/PlayMode.h"

namespace olvex::PlayOutcome {
namespace {

using Play = SelectToGameDatas;

// A single miss rules out a medal. Without misses, one good or ok gives FullCombo, and none of
// either gives AllJust.
Medal MedalOf(const ScoreCard& card) {
  if (card.miss > 0) return Medal::None;
  return card.good + card.ok > 0 ? Medal::FullCombo : Medal::AllJust;
}

bool PrepareCourseSong(int index) {
  // A DAN course takes its length from the hand-off, so the index is checked against the arrays'
  // size before use.
  if (index >= kMaxCourseSongs) return false;
  const std::string& name = Play::MedleySongName[index];
  std::string id;
  std::string flags;
  float bpm = 0;
  float offset = 0;
  RetrievalInfo::SongRetrieval(name, id, bpm, offset, flags);
  // An empty id means that the song was not found. Leaving here keeps the previous song's hand-off
  // untouched.
  if (id.empty()) return false;
  // Has to precede the HasEx calls, which ask about the new song's flags.
  Play::Ex = flags;
  Play::DummyLane = Play::HasEx("Dl");
  Play::MaskLane = Play::HasEx("Mask");
  return Play::SetSongData(name, name, id, Play::MedleyDifficulty[index], 1, Play::MedleyBPM[index],
                           Play::MedleyPriset[index], false, Play::Playmode);
}

ResultParameter::CommonParameter CommonPart() {
  // Courses and ChartLab take their id from EventSongNumber and report Master, whatever difficulty
  // the hand-off holds.
  const bool hasOwnId = IsCourse() || IsPlayMode(PlayModes::ChartLab);
  return {.cResultData = ResultData::cRhythmResult(),
          .songId = hasOwnId ? Play::EventSongNumber() : Play::SongNumber(),
          .displaySongName = IsCourse() ? Play::MedleyName : Play::SongDisplayName,
          .eDiff = hasOwnId ? Difficulty::Master : Play::Diffculty,
          .diffId = Play::Ex,
          .diffLevel = Play::Lv,
          .gaugeLevel = IsPlayMode(PlayModes::MultiPlay) ? 0 : EventToGameDatas::GaugeLevel};
}

ResultParameter::MedleyParameter CoursePart() {
  ResultParameter::MedleyParameter course;
  for (int i = 0; i < kMaxCourseSongs; ++i) {
    course.cMedleyData[i] = {Play::MedleySongID[i], Play::MedleySongName[i], Play::MedleyDifficulty[i]};
  }
  return course;
}

}  // namespace

void StoreCounts(const ScoreCard& card) {
  // A course's first song, number 0, overwrites what an earlier play left; the later ones add to
  // it.
  const bool adds = IsCourse() && Play::SongCount > 0;
  const int score = IsPlayMode(PlayModes::LbJudge) ? card.lbScore : card.score;
  const auto store = adds ? ResultData::addCount : ResultData::setCount;
  store(card.pjust, card.just, card.good, card.ok, card.miss, card.maxcombo, score, card.fast, card.late);
  ResultData::lbjust = card.lbjust;
  if (!IsCourse()) return;
  // Old course scores go before the first new one is written.
  if (!adds) ResultData::RemoveMedleyScore();
  // Stored without a medal for now. AdvanceCourse writes the entry again with the medal, so a song
  // that is not passed keeps None.
  ResultData::SetMedleyScore(Play::SongCount, card.score, Medal::None);
}

bool AdvanceCourse(const ScoreCard& card, int life) {
  ResultData::SetMedleyScore(Play::SongCount, card.score, MedalOf(card));
  Play::Life = life;
  // In a medley of three, the first song raises the count to 1 and play goes on; the third raises
  // it to 3 and ends the course. Clear is left alone at that end, and becomes false only if the
  // next song cannot be prepared.
  if (++Play::SongCount >= CourseLength()) return false;
  ResultData::Clear = PrepareCourseSong(Play::SongCount);
  return ResultData::Clear;
}

const char* HandOverResult() {
  // `modePart` may be empty: LbJudge passes nothing beyond the common part and the mode.
  const auto hand = [](const char* scene, auto... modePart) {
    ResultParameter::Instance().SetParameter(CommonPart(), std::move(modePart)..., Play::Playmode);
    return scene;
  };
  const ResultParameter::RegularParameter regular{ySaveData::LoadBossName(), Play::Boost};
  switch (Play::Playmode) {
    case PlayModes::Event:
      return hand(SceneName::EventResult, ResultParameter::EventParameter{EventToGameDatas::EventID});
    case PlayModes::Medley:
    case PlayModes::NewDan:
      return hand(SceneName::MedleyResult, CoursePart());
    case PlayModes::ChartLab:
      return hand(SceneName::ChartLabResult, ResultParameter::ChartLabParameter{Play::ChartLabFilneName});
    case PlayModes::ExTrack:
      return hand(SceneName::Result,
                  ResultParameter::ExTrackParameter{Play::SongDataName, EventToGameDatas::ClearDamage});
    case PlayModes::LbJudge:
      return hand(SceneName::Result);
    case PlayModes::MultiPlay:
      return hand(SceneName::MultiPlayResult, regular);
    default:
      return hand(SceneName::Result, regular);
  }
}

}  // namespace olvex::PlayOutcome
