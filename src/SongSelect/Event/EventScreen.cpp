/*
 * Carries one chosen event from its banner to the game scene. A banner tap copies the event into
 * chosen_, which the notice, the settings and the start then read, so the steps rely on that
 * order. A medley leaves for its own scene at the notice; other events go on to the settings,
 * where a time machine play also needs the player's consent in boost_.
 */
#include "SongSelect/Event/EventScreen.h"

#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/MedleySelection.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "SongSelect/BlueBoxes.h"
#include "SongSelect/Event/EventRules.h"
#include "SongSelect/PlayOptions.h"

namespace olvex {

// The cost button and the free note fill the same band of the settings window, so exactly one of
// them is made active.
EventScreen::EventScreen(const EventNotice& notice, const EventSettings& settings, tFade& fade, bool ifTimeMachine)
    : fade_(fade), notice_(notice), settings_(settings), ifTimeMachine_(ifTimeMachine) {
  settings_.costObj.object().SetActive(ifTimeMachine);
  settings_.freeNote.SetActive(!ifTimeMachine);
}

void EventScreen::BannerTap(int bannerNum) {
  const EventInfo* event = EventAt(bannerNum - 1);
  if (event == nullptr) return;
  chosen_ = *event;
  notice_.Show(chosen_, ifTimeMachine_);
  notice_.window.Open();
}

void EventScreen::NoticeOK() {
  if (EventRules::IsMedley(chosen_)) {
    MedleySelection::medleyName = chosen_.songName;
    EventToGameDatas::RewardName = chosen_.unlockSongName;
    EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
    return Scene::Load(SceneName::MedleySelect);
  }
  setSpeed_ = ySaveData::LoadNotesSpeed();
  ShowSpeed();
  SetBoost(false);
  settings_.Show(chosen_);
  notice_.window.Close();
  settings_.window.Open();
}

// Withdrawing consent works at any balance, but giving it needs enough boxes: with a cost of 3 and
// 2 boxes the switch stays off.
void EventScreen::CostChange() {
  if (ifTimeMachine_) SetBoost(!boost_ && BlueBoxes::Count() >= chosen_.cost);
}

void EventScreen::SetBoost(bool on) {
  boost_ = on;
  settings_.blueBox.SetText(BlueBoxes::CountText(on ? chosen_.cost : 0));
  PlayOptions::ShowSwitch(settings_.costObj.object(), on);
  // This only dims the button; the check at the top of NextSceneProcess is what stops an unpaid
  // start.
  settings_.play.object().alpha = on || !ifTimeMachine_ ? 1 : 0.5f;
}

void EventScreen::StepSpeed(bool up, float fastest) {
  PlaySteps::StepSpeed(setSpeed_, up, fastest);
  ShowSpeed();
}

void EventScreen::ShowSpeed() { settings_.speed.value.SetText(PlaySteps::SpeedText(setSpeed_)); }

// Consent is tested before BeginStart, so a tap without it begins nothing that AbandonStart would
// have to undo.
Task<> EventScreen::NextSceneProcess() {
  if ((ifTimeMachine_ && !boost_) || !BeginStart()) co_return;
  if (!co_await Prepare(chosen_)) co_return co_await AbandonStart(fade_);
  tBGMPlayer::Instance().MusicStop();
  fade_.SceneChange(SceneName::Game);
}

// Takes the event by value, so the coroutine keeps its own copy across its waits. Boxes are spent
// only once the chart is ready, so a failed chart costs nothing, and the hand-off to the game is
// written only after the payment succeeds.
Task<bool> EventScreen::Prepare(EventInfo event) {
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(event.songName);
  if (song == nullptr) co_return false;
  ChartChoice chart = ChartChoice::Of(*song, EventRules::diffenum(event.diff), PlayModes::Event);
  chart.displayName = event.eventName;
  chart.level = event.level;
  chart.noteSpeed = setSpeed_;
  if (!co_await PrepareChart(fade_, chart)) co_return false;
  if (ifTimeMachine_ && !co_await BlueBoxes::Spend(event.cost)) co_return false;

  EventToGameDatas::EventID = event.eventId;
  EventToGameDatas::RewardName = event.unlockSongName;
  EventToGameDatas::GaugeLevel = EventRules::GaugeInt(event.gaugeLevel, EventRules::PlayCount(event));
  co_return true;
}

}  // namespace olvex
