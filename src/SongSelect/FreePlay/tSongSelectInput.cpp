/*
 * Turns taps and button presses into calls on the manager, My Page and the windows. Hit areas are
 * polled in Update and told apart by name in Tap, while the public button methods lead to the same
 * private steps. SettingOpen has to come before the speed and gauge steps, as it loads the values
 * they start from. The manager keeps the chosen speed and gauge until the play starts; this class
 * keeps just the EX track's earlier progress.
 */
#include "SongSelect/FreePlay/tSongSelectInput.h"

#include "Account/User/MyUserData.h"
#include "Common/HandOff/RankingSelection.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/SceneName.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/ySaveData.h"
#include "Platform/Text/Unicode.h"
#include "SongSelect/PlaySteps.h"

namespace olvex {

void tSongSelectInput::Start() { ShowSortOrder(Ssv3PlayerPlefs::LoadRearrangingID()); }

void tSongSelectInput::Update() {
  taps_.Poll([this](const Object& area) { Tap(area.name); });
}

void tSongSelectInput::Tap(std::string_view name) {
  constexpr float kTapSoundStep = 10;
  const bool up = name.ends_with("Up");
  if (name == "Start") SongEnter();
  if (name == "DiffChange") DifficultChange();
  if (name == "Boost") refs_.songSelectMgr.BoostChange();
  if (name == "Ranking") OpenRanking();
  if (name == "LaneEditor") refs_.songSelectMgr.Leave(SceneName::LaneSetting);
  if (name == "SwitchPage") refs_.myPage.SwitchPage();
  if (name == "JudgeUp" || name == "JudgeDown") refs_.myPage.JudgeAdjustChange(up);
  if (name == "DelayUp" || name == "DelayDown") refs_.myPage.JudgeDelayChange(up);
  if (name == "TapUp" || name == "TapDown") refs_.myPage.TapSoundChange(up ? kTapSoundStep : -kTapSoundStep);
}

void tSongSelectInput::SongEnter() {
  const tSongSelectManager& manager = refs_.songSelectMgr;
  // The check also fails when no row is selected, which is what allows the pointer to be
  // dereferenced.
  if (manager.IsSelectedItemDataGamePlaySettingOpen()) SettingOpen(*manager.GetSelectedItemData());
}

void tSongSelectInput::SettingOpen(const ItemData& row) {
  constexpr int kFirstExGauge = 2;
  tSongSelectManager& manager = refs_.songSelectMgr;
  // Comes before the saved speed is read, which happens twice: on the next line and in
  // summary.Show.
  PlaySteps::LiftSlowestSpeed();
  manager.setSpeed = ySaveData::LoadNotesSpeed();
  // Boost and gauge start from off at each opening, so neither carries over from the chart before.
  // GaugeSet writes gaugeLevel, so it must run before the EX track's level is set below.
  manager.BoostSet(false);
  manager.GaugeSet(0);
  refs_.summary.Show(row);

  const bool isExTrack = manager.selectClass == tSongSelectManager::Classes::ExTrack;
  refs_.playOptions.SetActive(!isExTrack);
  refs_.exTrack.root.SetActive(isExTrack);
  if (isExTrack) {
    // Negative progress counts as none. Progress of 30 fills the bar to 0.7, and 100 or more
    // empties it.
    exHpBefore_ = std::max(MyUserData::cUser().cMissionDataMgr.GetMissionData(row.SongName).Progress, 0);
    // Assigned directly because GaugeSet accepts just 0 and the two gauge constants, while EX
    // levels run from 0 to 5.
    manager.gaugeLevel = kFirstExGauge;
    refs_.exTrack.hpBefore.fillAmount = std::max(1 - static_cast<float>(exHpBefore_) / 100, 0.0f);
    ShowExGauge(100);
  }
  // A list that is still gliding would otherwise change the selection behind the window.
  const SongBrowser& browser = manager.browser();
  browser.geneScrollView.Jump(browser.geneScrollView.SelectCellNum());
  browser.scrollView.Jump(browser.scrollView.SelectCellNum());
  refs_.setting.Open();
}

void tSongSelectInput::StepSpeed(bool up) {
  constexpr float kFastest = 30;
  PlaySteps::StepSpeed(refs_.songSelectMgr.setSpeed, up, kFastest);
  refs_.summary.speedText.SetText(PlaySteps::SpeedText(refs_.songSelectMgr.setSpeed));
}

void tSongSelectInput::StepOffset(bool up) {
  const ItemData* row = refs_.songSelectMgr.GetSelectedItemData();
  // The offset is stored by song name, so there is nothing to step without a row.
  if (row == nullptr) return;
  PlaySteps::StepSongOffset(row->SongName, up);
  refs_.summary.offsetText.SetText(PlaySteps::SongOffsetText(row->SongName));
}

void tSongSelectInput::StepExGauge(int step) {
  int& level = refs_.songSelectMgr.gaugeLevel;
  // Levels 0 to 5 match the six entries of kByGauge in ExDamage.
  level = std::clamp(level + step, 0, 5);
  ShowExGauge(99);
}

void tSongSelectInput::ShowExGauge(float hitPoints) {
  // Adds what a clear would bring to the progress already made. With 30 before, a damage of 18 and
  // 100 hit points, the bar is filled to 0.52.
  const auto dealt = static_cast<float>(exHpBefore_ + refs_.songSelectMgr.ExDamage());
  refs_.exTrack.gaugeTxt.SetText(fmt::format("Lv.{}", refs_.songSelectMgr.gaugeLevel));
  refs_.exTrack.hpAfter.fillAmount = std::max(1 - dealt / hitPoints, 0.0f);
}

void tSongSelectInput::SortSelect(int methodId) {
  ShowSortOrder(methodId);
  // Saved before leaving, since the reloaded screen reads the id back to mark the radio and sort
  // its lists.
  Ssv3PlayerPlefs::SaveRearrangingID(methodId);
  refs_.songSelectMgr.Leave(SceneName::SongSelect);
}

void tSongSelectInput::ShowSortOrder(int methodId) {
  // An id outside 0 to 6 leaves no order selected.
  for (int i = 0; i < kSortOrders; ++i) ui::SetSelected(*refs_.sortRadios[i], i == methodId);
}

void tSongSelectInput::MenuBackButton() { refs_.songSelectMgr.Leave(SceneName::Menu); }

bool tSongSelectInput::OpenRanking() {
  const ItemData* row = refs_.songSelectMgr.GetSelectedItemData();
  if (row == nullptr || !row->HasRanking()) return false;
  // The ranking scene takes its chart from these static fields, so they are all set before it is
  // loaded.
  RankingSelection::songID = row->ChartId;
  RankingSelection::songName = Unicode::Nfc(row->SongName);
  RankingSelection::songNameDisplay = Unicode::Nfc(row->DisplaySongName);
  RankingSelection::difficulty = row->ShownDifficulty();
  // Chart lab rows are given a fixed level of 10 in place of the chart's own.
  RankingSelection::songLv = row->IsChartLab() ? 10 : row->ShownChart().diffLevel;
  RankingSelection::songType = row->IsChartLab() ? SongPlayMode::ChartLab : SongPlayMode::Regular;
  RankingSelection::rav = !row->IsChartLab() && Contains(row->Ex, "Rav");
  Scene::Load(SceneName::Ranking);
  return true;
}

void tSongSelectInput::DebugRanking() {
  // The song type is read after OpenRanking has succeeded; before that it could still belong to an
  // earlier chart.
  if (OpenRanking() && RankingSelection::songType == SongPlayMode::Regular) {
    SelectToGameDatas::Diffculty = RankingSelection::difficulty;
  }
}

}  // namespace olvex
