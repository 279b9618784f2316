/*
 * Shows one fixed chart as a challenge, loops its preview and starts its play with the gauge level
 * read from the sheet. `Start` settles the chart and the gauge level, which `SongStart` later
 * hands on. The buttons for speed, offset and options change the stored values first and then call
 * `ShowSettings`, which reads them all back, so the screen shows what is stored.
 */
#include "SongSelect/Special/DromelPlay.h"

#include "Account/MyPage/tAdmobReward.h"
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Common/SongData/SpecialSongs.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/tLevelConverters.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/PlayOptions.h"
#include "SongSelect/PlaySteps.h"

namespace olvex {

void DromelPlay::Start() {
  constexpr int kLevel = 160;
  constexpr float kPreviewStart = 93;
  tBGMPlayer::Instance().MusicStop();
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(kChallengeSongId);
  if (song == nullptr) return;
  chart_ = ChartChoice::Of(*song, Difficulty::Insanity, PlayModes::ExTrack);
  // Replaces whatever level the choice came with, so that the play and the card agree on 160.
  chart_.level = kLevel;

  const LimitBreakJudgeInfoManager& sheet = Grobal::Instance().cLimitBreakJudgeInfoManager;
  cosmaraGaugeLevel_ = sheet.GetCosmaraGaugeLevel();
  refs_.levelText.SetText(sheet.GetCosmaraGaugeLevelText());
  refs_.gaugeInfo.SetText(sheet.GetCosmaraGaugeInfoText());
  refs_.releaseBlocker.SetActive(cosmaraGaugeLevel_ == LimitBreakJudgeInfoManager::kCosmaraClosed);
  refs_.card.Show({
      .jacket = SongData::GetJacket(song->songName),
      .appearance = DifficultyAppearance::GetAppearanceSetting(chart_.eDiff),
      .level = tLevelConverters::LevelText(kLevel),
      .title = song->displayName,
      .byline = song->composer,
  });
  ShowSettings();
  preview_.Play(kChallengeSongId, kPreviewStart);
}

void DromelPlay::Update() {
  preview_.Update(refs_.myPage.adShowComp || refs_.myPage.rewardFlg || tAdmobReward::adView);
}

void DromelPlay::BackSongSelect() {
  preview_.Stop();
  refs_.fade.SceneChange(SceneName::Menu);
}

Task<> DromelPlay::SongStart() {
  if (!BeginStart()) co_return;
  // Read at the tap and not in `Start`, because the speed buttons may have changed the saved value
  // since.
  chart_.noteSpeed = ySaveData::LoadNotesSpeed();
  if (!co_await PrepareChart(refs_.fade, chart_)) co_return co_await AbandonStart(refs_.fade);

  // These come after `PrepareChart`, which fills the hand-off itself and could overwrite them if
  // they were set earlier.
  SelectToGameDatas::Ex = "Dl";
  SelectToGameDatas::DummyLane = true;
  SelectToGameDatas::Auto = false;
  EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
  EventToGameDatas::RewardName = chart_.songName + "Ins";
  EventToGameDatas::GaugeLevel = cosmaraGaugeLevel_;
  // Stopped once nothing more can fail; a start that was abandoned above has not stopped the
  // preview.
  preview_.Stop();
  refs_.fade.SceneChange(SceneName::Game);
}

void DromelPlay::StepSpeed(bool up) {
  PlaySteps::StepSavedSpeed(up);
  ShowSettings();
}

void DromelPlay::StepOffset(bool up) {
  PlaySteps::StepSongOffset(chart_.songName, up);
  ShowSettings();
}

void DromelPlay::ModChange(std::string_view modname) {
  // Auto play is not offered here: a request for it changes nothing, and `SongStart` switches it
  // off as well.
  if (modname != PlayOptions::kAuto) PlayOptions::Flip(modname);
  ShowSettings();
}

void DromelPlay::ShowSettings() {
  refs_.speedText.SetText(PlaySteps::SpeedText(ySaveData::LoadNotesSpeed()));
  refs_.songOffsetText.SetText(PlaySteps::SongOffsetText(chart_.songName));
  PlayOptions::ShowSwitch(refs_.judgeAdCg, ySaveData::LoadSetting());
  PlayOptions::ShowSwitch(refs_.mirrorCg, SelectToGameDatas::Mirror);
}

}  // namespace olvex
