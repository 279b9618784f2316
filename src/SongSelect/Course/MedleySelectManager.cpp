/*
 * Runs the course select. Choosing a folder fills the course list, and the selected course drives
 * the details, the start button and the backdrop. SongStart draws the stages, downloads their
 * files, fills the hand-offs and only then changes the scene; if any of that fails, the start is
 * abandoned.
 */
#include "SongSelect/Course/MedleySelectManager.h"

#include "Account/Achieve/tAchieveList.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/System/SceneName.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/Course/CourseHandOff.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {

void MedleySelectManager::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  SelectToGameDatas::SongCount = 0;
  SelectToGameDatas::Life = 10000;
  SelectToGameDatas::Auto = false;
  ResultData::setCount(0, 0, 0, 0, 0, 0, 0, 0, 0);
  ShowOptions();
  // The course list has not been filled yet, so this puts the screen into a defined state before a
  // folder is opened.
  ShowSelection();

  // The handlers are set before the folder list is filled and moved, so a selection change
  // reported by those calls already reaches them.
  refs_.courses.onSelectionChanged = [this](int) { ShowSelection(); };
  refs_.folders.onSelectionChanged = [this](int index) {
    Ssv3PlayerPlefs::SaveNewDanGeneID(index);
    OpenFolder(*refs_.folders.GetSelectedItemData());
  };
  refs_.folders.UpdateData(CourseFolders(medleyName));
  const int stored = Ssv3PlayerPlefs::LoadNewDanGeneID();
  // An index saved when there were more folders falls back to the first: 7 with five folders
  // becomes 0.
  refs_.folders.Jump(stored < refs_.folders.CellCount() ? stored : 0);
}

// Folders without life name a file of medleys. Those with life are told apart by title: "DAN"
// takes the grade from FileName, or 0 if it is no number, and "ランダム" lists the random medleys. A
// life folder with neither leaves the list as it is.
void MedleySelectManager::OpenFolder(const MedleyGeneItemData& folder) {
  if (!folder.IsLife) return SortChange(folder.FileName, false, 0);
  if (Contains(folder.Title, "DAN")) return SortChange(folder.FileName, true, ParseInt(folder.FileName).value_or(0));
  if (Contains(folder.Title, "ランダム")) SortChangeRandom();
}

template <class Course>
void MedleySelectManager::List(const std::vector<Course>& courses) {
  // The range constructor builds each row in place from its course, which is why the explicit
  // CourseItemData constructors are accepted.
  refs_.courses.UpdateData(std::vector<CourseItemData>(courses.begin(), courses.end()));
  refs_.courses.Jump(0);
  ShowSelection();
}

void MedleySelectManager::SortChange(std::string_view filename, bool isLife, int count) {
  isLife ? List(MedleyInfoManager::GetDanCourses(count)) : List(MedleyInfoManager::GetMedeyInfo(filename));
}

void MedleySelectManager::SortChangeRandom() { List(MedleyInfoManager::GetRandomCourses()); }

void MedleySelectManager::ShowSelection() {
  const CourseItemData* course = SelectedCourse();
  refs_.emptyNote.SetActive(course == nullptr);
  refs_.details.Show(course);
  refs_.startButton.SetInteractable(course != nullptr && !course->IsLocked());
  // With nothing selected, the previous backdrop stays.
  if (course != nullptr) refs_.backspr.ShowDimmed(course->backdrop);
}

void MedleySelectManager::ModChange(std::string_view modname) {
  if (modname != PlayOptions::kAuto) PlayOptions::Flip(modname);
  ShowOptions();
}

void MedleySelectManager::ShowOptions() {
  PlayOptions::ShowSwitch(refs_.judgeAdCg, ySaveData::LoadSetting());
  PlayOptions::ShowSwitch(refs_.mirrorCg, SelectToGameDatas::Mirror);
}

void MedleySelectManager::LifeLevelChange(int value) {
  // A step past either end is ignored, but the rest still runs, so a step of 0 refreshes the text,
  // the shared Life and the title preview. From index 4, life 100, a step of 1 gives 200.
  if (lifeLevel_ + value >= 0 && lifeLevel_ + value < std::ssize(randomLife)) lifeLevel_ += value;
  SelectToGameDatas::Life = randomLife[lifeLevel_];
  refs_.lifeText.SetText(std::to_string(randomLife[lifeLevel_]));
  if (SelectedCourse()) AchieveUpdate(RandomMedleyAchieveId(SelectedCourse()->MedleyDifficult, randomLife[lifeLevel_]));
}

void MedleySelectManager::AchieveUpdate(std::string_view achieveID) {
  Log::Debug("{}", achieveID);
  const AchieveData* title = tAchieveList::FindContaining(achieveID);
  refs_.randomAchieve.Show(title != nullptr ? title->AchieveID : "");
}

Task<> MedleySelectManager::SongStart() {
  // The selection is tested first, so BeginStart is not called when there is nothing to play.
  if (SelectedCourse() == nullptr || !BeginStart()) co_return;
  refs_.fade.FadeOut();
  SelectToGameDatas::NoteSpeed = setSpeed;
  if (co_await Prepare(*SelectedCourse())) {
    co_await Delay(0.7);
    co_return ChangeScene();
  }
  co_await AbandonStart(refs_.fade);
}

// The course is taken by value because the coroutine suspends during downloads; its own copy stays
// valid even if the list is refilled meanwhile.
Task<bool> MedleySelectManager::Prepare(CourseItemData course) {
  // Drawn once and used for both the downloads and the hand-off, since another call would draw a
  // random medley's songs anew.
  const std::vector<CourseStage> stages = StagesOf(course);
  for (const CourseStage& stage : stages) {
    refs_.fade.downloadObj().SetActive(true);
    if (!co_await DownloadOrUpdateSongDataFile(stage.songId, std::string(Name(stage.eDiff)))) co_return false;
    refs_.fade.downloadObj().SetActive(false);
  }
  co_return !stages.empty() && HandOverCourse(course, stages, randomLife[lifeLevel_]);
}

void MedleySelectManager::ChangeScene() {
  tBGMPlayer::Instance().MusicStop();
  refs_.fade.SceneChange(SceneName::Game);
}

}  // namespace olvex
