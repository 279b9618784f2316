/*
 * Turns a course into playable stages and writes them into the static fields that the game reads.
 * StagesOf comes first and resolves each song, drawing them at random for a random course.
 * HandOverCourse then takes those stages, sets up the first as the current song, lists them all,
 * and adds the rules and a cleared result. They are separate steps, so the caller holds the drawn
 * songs in between.
 */
#include "SongSelect/Course/CourseHandOff.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

namespace olvex {
namespace {

using Kind = CourseItemData::Kind;

constexpr int kFullGauge = 10000;

const SongsInfoManager& Songs() { return Grobal::Instance().cSongsInfoMgr; }

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // The list must not be empty, and the upper bound has to be exclusive for the result to be a
  // valid index.
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

std::optional<CourseStage> StageOf(const SongsInfo* song, Difficulty eDiff) {
  // Accepting null lets callers pass on the result of a lookup directly.
  if (song == nullptr) return std::nullopt;
  return CourseStage{song->songName, song->songId, eDiff, song->bpm, song->decisionPreset, song->special};
}

std::string SpecialOf(const SongProfile& profile) {
  if (const SongsInfo* song = Songs().FindSongsInfo(profile.songId)) return song->special;
  // The chart lab's list is read only when the catalogue lacks the song. If neither knows it, the
  // result is empty.
  ChartLabManager lab;
  lab.ReadChartLabInfo();
  const ChartLabInfo* chart = lab.FindChartLabInfo(profile.songFileName);
  return chart ? chart->special : "";
}

std::optional<CourseStage> StageAt(const CourseItemData& course, size_t index) {
  // The index plays no part here. Each stage is a fresh draw, so the same song can come up twice.
  if (course.kind == Kind::Random) return RandomSongSelect(course.MedleyDifficult);
  if (course.kind == Kind::Dan) {
    const MedleySongData& slot = course.dan.medleySongs[index];
    // A DAN slot holds the song's id as text, and text that is not a number is looked up as -1.
    // Medley slots below hold a file name instead and go through the song profiles.
    return StageOf(Songs().FindSongsInfo(ParseInt(slot.songFileName).value_or(-1)), slot.GetDifficulty());
  }
  const MedleySongData& slot = course.medley.medleySongs[index];
  const SongProfile* profile = Grobal::Instance().cSongProfileMgr.FindSongProfile(slot.songFileName);
  if (profile == nullptr) return std::nullopt;
  return CourseStage{slot.songFileName, profile->songId,         slot.GetDifficulty(),
                     profile->bpm,      profile->decisionPriset, SpecialOf(*profile)};
}

void HandOverRules(const CourseItemData& course, int songCount, int randomLife) {
  const bool isRandom = course.kind == Kind::Random;
  SelectToGameDatas::MedleyName = (isRandom ? "Random" : "") + course.MedleyName;
  SelectToGameDatas::EventSongID = std::to_string(course.medleyId);
  EventToGameDatas::DanMedley = true;
  // A medley is played on a gauge, so it returns before the life settings that DAN and random
  // courses share.
  if (course.kind == Kind::Medley) {
    EventToGameDatas::GaugeLevel = course.medley.gaugeLevel;
    EventToGameDatas::RewardName = course.medley.unlockSongName;
    Log::Debug("Reword{}", course.medley.unlockSongName);
    SelectToGameDatas::Life = kFullGauge;
    return;
  }
  EventToGameDatas::NewDan = true;
  EventToGameDatas::goldLife = isRandom ? 0 : course.dan.goldLife;
  EventToGameDatas::damage = course.dan.damage;
  // A random course has no reward of its own, so the achievement's id is built from the tier and
  // the life it was started with.
  if (isRandom) EventToGameDatas::RewardName = RandomMedleyAchieveId(course.MedleyDifficult, randomLife);
  SelectToGameDatas::MedleyMaxSongCount = songCount;
  SelectToGameDatas::Life = SelectToGameDatas::MaxLife = isRandom ? randomLife : course.dan.life;
}

}  // namespace

// Tier 3 with a life of 50 gives "mr_RandomMedley3-50".
std::string RandomMedleyAchieveId(int tier, int life) { return fmt::format("mr_RandomMedley{}-{}", tier, life); }

std::optional<CourseStage> RandomSongSelect(int tier) {
  const std::vector<RandomCandidate> candidates = MedleyInfoManager::RandomCandidates(tier);
  if (candidates.empty()) return std::nullopt;
  // The song is drawn before the chart, so a candidate with several fitting charts is no likelier
  // to come up than one with a single chart.
  const SongsInfo* song = Songs().FindSongsInfo(AnyOf(candidates).songId);
  std::vector<Difficulty> charts;
  for (const int level : MedleyInfoManager::RandomLevels(tier)) {
    for (const Difficulty eDiff : {Difficulty::Insanity, Difficulty::Master, Difficulty::Hard, Difficulty::Normal}) {
      // If the tier allows levels 9 and 10 and the song has Hard 9 and Master 10, both are
      // collected and one of them is drawn below.
      if (song->diffLevel[eDiff] == level) charts.push_back(eDiff);
    }
  }
  return StageOf(song, AnyOf(charts));
}

std::vector<CourseStage> StagesOf(const CourseItemData& course) {
  const size_t count = course.kind == Kind::Random ? 3 : course.songs.size();
  // Only courses of three or four songs can be played. An empty result stands for any failure,
  // including a single stage that cannot be resolved, so a caller never gets part of a course.
  if (count < 3 || count > 4) return {};
  std::vector<CourseStage> stages;
  for (size_t i = 0; i < count; ++i) {
    const std::optional<CourseStage> stage = StageAt(course, i);
    if (!stage) return {};
    stages.push_back(*stage);
  }
  return stages;
}

bool HandOverCourse(const CourseItemData& course, const std::vector<CourseStage>& stages, int randomLife) {
  using Play = SelectToGameDatas;
  // The stages must not be empty, so a failed StagesOf has to be caught before this call.
  const CourseStage& first = stages.front();
  const PlayModes mode = course.kind == Kind::Medley ? PlayModes::Medley : PlayModes::NewDan;
  // The first stage is handed over like a single song, with its file name as display name and a
  // fixed level of 1. If that fails, nothing below is written.
  if (!Play::SetSongData(first.songName, first.songName, std::to_string(first.songId), first.eDiff, 1, first.bpm,
                         first.priset, false, mode)) {
    return false;
  }
  Play::Ex = first.special;
  Play::DummyLane = Play::HasEx("Dl");
  Play::MaskLane = Play::HasEx("Mask");
  Play::SongCount = 0;
  // Entry i in each of these lists describes the same stage, and SongCount starts at 0, the index
  // of the first.
  for (size_t i = 0; i < stages.size(); ++i) {
    Play::MedleySongName[i] = stages[i].songName;
    Play::MedleySongID[i] = stages[i].songId;
    Play::MedleyDifficulty[i] = stages[i].eDiff;
    Play::MedleyBPM[i] = stages[i].bpm;
    Play::MedleyPriset[i] = stages[i].priset;
  }
  HandOverRules(course, static_cast<int>(stages.size()), randomLife);
  // Scores and counts from an earlier course must not run into this one.
  ResultData::RemoveMedleyScore();
  ResultData::setCount(0, 0, 0, 0, 0, 0, 0, 0, 0);
  return true;
}

}  // namespace olvex
