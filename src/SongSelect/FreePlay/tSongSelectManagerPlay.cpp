// The play options and the start of a play.

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/BlueBoxes.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {
namespace {

constexpr int kBoostCost = 1;

// Chart lab rows are looked up among the song profiles, all others in the song catalogue. An
// unknown song gives 0.
float PrisetOf(const ItemData& row) {
  if (row.IsChartLab()) {
    const SongProfile* profile = Grobal::Instance().cSongProfileMgr.FindSongProfile(row.SongId);
    return profile != nullptr ? profile->decisionPriset : 0;
  }
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(row.SongId);
  return song != nullptr ? song->decisionPreset : 0;
}

}  // namespace

bool tSongSelectManager::IsSelectedItemDataGamePlaySettingOpen() const {
  const ItemData* row = GetSelectedItemData();
  return row != nullptr && row->GetSelectedChartData().IsPlayable();
}

bool tSongSelectManager::CheckSelectedItemDataGamePlay() const {
  return IsSelectedItemDataGamePlaySettingOpen() && (selectClass != Classes::ExTrack || tExCounter::GetExReady());
}

void tSongSelectManager::BoostChange() {
  // Boost needs something to damage, so with neither a boss nor a mission set the tap is ignored.
  if (ySaveData::LoadBossName() == ySaveData::kNoset && ySaveData::LoadMissionName() == ySaveData::kNoset) return;
  // Switching off works whatever the box count; switching on needs at least kBoostCost boxes.
  BoostSet(!boost_ && BlueBoxes::Count() >= kBoostCost);
}

void tSongSelectManager::BoostSet(bool on) {
  boost_ = on;
  // Passes the pending cost along with the request for the count text. No box is spent until
  // StartFlow has the chart ready.
  panels_->blueBox.SetText(BlueBoxes::CountText(on ? kBoostCost : 0));
  panels_->boostTxt.SetText(on ? "Damage x6" : "Damage x3");
  PlayOptions::ShowSwitch(panels_->boostImage, on);
}

void tSongSelectManager::GaugeChange() {
  // Cycles from off to hard, to ex-hard and back to off. Other levels, which an EX track may have
  // set, are left alone.
  if (gaugeLevel == 0) return GaugeSet(EventToGameDatas::kHardGauge);
  if (gaugeLevel == EventToGameDatas::kHardGauge) return GaugeSet(EventToGameDatas::kExHardGauge);
  if (gaugeLevel == EventToGameDatas::kExHardGauge) GaugeSet(0);
}

void tSongSelectManager::GaugeSet(int gauge) {
  // Ignores values that are not one of the three states, so gaugeLevel and the button cannot drift
  // apart here.
  if (gauge != 0 && gauge != EventToGameDatas::kHardGauge && gauge != EventToGameDatas::kExHardGauge) return;
  gaugeLevel = gauge;
  // Off and hard share the text and icon of hard; the switch below tells them apart.
  panels_->gaugeTxt.SetText(gauge == EventToGameDatas::kExHardGauge ? "ExHard" : "Hard");
  panels_->hardIcon.SetActive(gauge != EventToGameDatas::kExHardGauge);
  panels_->exhardIcon.SetActive(gauge == EventToGameDatas::kExHardGauge);
  PlayOptions::ShowSwitch(panels_->gaugeCg, gauge != 0);
}

void tSongSelectManager::ModChange(std::string_view modname) {
  PlayOptions::Flip(modname);
  ShowMods();
}

void tSongSelectManager::ShowMods() {
  // Reads the stored state instead of taking it from the caller, so it serves both the first
  // display and the one after a flip.
  PlayOptions::ShowSwitch(panels_->judgeAdCg, ySaveData::LoadSetting());
  PlayOptions::ShowSwitch(panels_->mirrorCg, SelectToGameDatas::Mirror);
  PlayOptions::ShowSwitch(panels_->autoCg, SelectToGameDatas::Auto);
}

int tSongSelectManager::ExDamage() const {
  constexpr PerDifficulty<int> kByDifficulty{10, 13, 17, 17};
  constexpr std::array kByGauge{3, 5, 8, 10, 13, 17};
  // A level outside the table adds nothing. Inside it the gauge comes on top of the difficulty: a
  // base of 10 at level 2 gives 10 + 8 = 18.
  const bool hasGauge = gaugeLevel >= 0 && gaugeLevel < std::ssize(kByGauge);
  return kByDifficulty[GetSelectDiificult()] + (hasGauge ? kByGauge[gaugeLevel] : 0);
}

Task<> tSongSelectManager::StartFlow() {
  if (!CheckSelectedItemDataGamePlay() || !BeginStart()) co_return;
  // Row, choice and damage are taken before the first co_await, so a change of selection or gauge
  // during the preparation cannot mix two charts. The row is a copy for the same reason.
  const ItemData row = *GetSelectedItemData();
  const ChartChoice chart = ChoiceOf(row);
  const int clearDamage = ExDamage();
  // If the chart cannot be prepared, the start is abandoned here, before a blue box is spent or
  // the EX counter reset.
  if (!co_await PrepareChart(browser_.fade, chart)) co_return co_await AbandonStart(browser_.fade);

  HandOffRules(row, clearDamage);
  if (chart.boost) co_await BlueBoxes::Spend(kBoostCost);
  if (chart.playmode == PlayModes::ExTrack) co_await tExCounter::ResetExCount();
  Leave(SceneName::Game);
}

ChartChoice tSongSelectManager::ChoiceOf(const ItemData& row) const {
  ChartChoice chart{
      .songId = row.SongId,
      .songName = row.SongName,
      .displayName = row.DisplaySongName,
      .eDiff = row.ShownDifficulty(),
      .chartName = std::string(Name(row.ShownDifficulty())),
      .level = row.ShownChart().diffLevel,
      .bpm = row.Bpm,
      .priset = PrisetOf(row),
      .ex = row.Ex,
      .noteSpeed = setSpeed,
  };
  switch (row.eItemType) {
    case ItemData::ItemType::Normal:
      // Boost is copied for Normal rows alone, so StartFlow never spends a box on a chart lab or
      // EX track play, even if the switch is on.
      chart.boost = boost_;
      chart.playmode = gaugeLevel == 0 ? PlayModes::Normal : PlayModes::NormalGauge;
      break;
    case ItemData::ItemType::ChartLab:
      // These replace the difficulty's name and level set above: a chart lab chart goes by its
      // title, at a fixed level of 1.
      chart.chartName = row.ClTitle;
      chart.level = 1;
      chart.playmode = PlayModes::ChartLab;
      break;
    case ItemData::ItemType::ExTrack:
      chart.playmode = PlayModes::ExTrack;
      break;
  }
  return chart;
}

void tSongSelectManager::HandOffRules(const ItemData& row, int clearDamage) const {
  // Tests the play mode in the hand-off data, not the row, so that mode must already be set when
  // this runs; StartFlow therefore calls it after PrepareChart. A Normal play leaves GaugeLevel
  // untouched.
  if (SelectToGameDatas::Playmode != PlayModes::Normal) EventToGameDatas::GaugeLevel = gaugeLevel;
  switch (row.eItemType) {
    case ItemData::ItemType::Normal:
      // Clears flags that would otherwise keep their value from an earlier play.
      EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
      break;
    case ItemData::ItemType::ChartLab:
      // The chart's number is handed over as text, and its ClTitle serves as the file name.
      SelectToGameDatas::EventSongID = std::to_string(row.ChartId);
      SelectToGameDatas::ChartLabSongName = row.DisplaySongName;
      SelectToGameDatas::ChartLabFilneName = row.ClTitle;
      break;
    case ItemData::ItemType::ExTrack:
      // Uses the damage worked out when the start began, so it agrees with the gauge chosen then.
      EventToGameDatas::ClearDamage = clearDamage;
      break;
  }
}

}  // namespace olvex
