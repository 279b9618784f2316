/*
 * Fills and opens the settings window for the selected course, steps the note speed, and passes
 * the course to the ranking scene. The speed lives in the manager's setSpeed, which SongStart
 * later hands to the game.
 */
#include "SongSelect/Course/Ms2Input.h"

#include "Common/HandOff/RankingSelection.h"
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "Platform/Text/Unicode.h"
#include "SongSelect/BlueBoxes.h"
#include "SongSelect/PlaySteps.h"

namespace olvex {

void Ms2Input::SettingOpen() {
  const CourseItemData* course = refs_.songSelectMgr.SelectedCourse();
  if (course == nullptr || course->IsLocked()) return;

  const bool isRandom = course->kind == CourseItemData::Kind::Random;
  refs_.settingSongName.SetText((isRandom ? "Random " : "") + course->MedleyName);
  refs_.songSetting.SetActive(!isRandom);
  refs_.randomLifeSetting.SetActive(isRandom);
  // A step of 0 keeps the current life but fills in its text and title preview for this course's
  // tier.
  isRandom ? refs_.songSelectMgr.LifeLevelChange(0) : refs_.settingJackets.Show(course->songs);
  refs_.blueBoxTxt.SetText(BlueBoxes::CountText());
  PlaySteps::LiftSlowestSpeed();
  // Each opening reloads the saved speed, replacing what setSpeed held.
  refs_.songSelectMgr.setSpeed = ySaveData::LoadNotesSpeed();
  refs_.speedText.SetText(PlaySteps::SpeedText(refs_.songSelectMgr.setSpeed));
  refs_.setting.Open();
}

void Ms2Input::StepSpeed(bool up) {
  PlaySteps::StepSpeed(refs_.songSelectMgr.setSpeed, up);
  refs_.speedText.SetText(PlaySteps::SpeedText(refs_.songSelectMgr.setSpeed));
}

void Ms2Input::RankingOpen() {
  const CourseItemData* course = refs_.songSelectMgr.SelectedCourse();
  // A locked random medley is let through here, unlike in SettingOpen.
  if (course == nullptr) return;
  RankingSelection::songID = course->medleyId;
  RankingSelection::songName = Unicode::Nfc(course->rankingSong);
  RankingSelection::songNameDisplay = Unicode::Nfc(course->MedleyName);
  RankingSelection::songLv = 10;
  // Mode, difficulty and id match the key under which ReadRecord finds the course's score.
  RankingSelection::songType = SongPlayMode::Medley;
  RankingSelection::difficulty = Difficulty::Master;
  Scene::Load(SceneName::Ranking);
}

}  // namespace olvex
