/*
 * Keeps the title and result music on an object that outlasts scenes. Both players start through
 * `Play`, which first applies the saved volume, and the title clock is shifted by an offset that
 * `PrisetUpdate` recomputes.
 */
#include "Common/System/tBGMPlayer.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/TimingOffset.h"
#include "Common/System/ySaveData.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

tBGMPlayer& tBGMPlayer::Instance() {
  constexpr const char* kName = "CRIWARE";
  Object& lasting = Scene::Instance().Lasting();
  // The component is added as soon as the object is made, so finding the object implies a player
  // to dereference.
  if (const Object* object = lasting.Find(kName)) return *object->Get<tBGMPlayer>();
  return lasting.AddChild(kName, Rect{}).Add<tBGMPlayer>();
}

tBGMPlayer::tBGMPlayer() {
  LoadSystemSound(kTitleMusic);
  LoadSystemSound(kResultMusic);
  title_.SetStartTime(kTitleMusicStart);
  PrisetUpdate();
}

void tBGMPlayer::TitleMusicPlayFrist() {
  // `Play` starts only a stopped player, so running music must be stopped first to start over.
  title_.Stop();
  Play(title_);
}

void tBGMPlayer::Play(AudioPlayer& player) {
  VolumeChange(static_cast<float>(ySaveData::LoadVolume()) / 100);
  if (player.GetStatus() == AudioPlayer::Status::Stop) player.Start();
}

void tBGMPlayer::MusicStop() {
  result_.Stop();
  title_.Stop();
}

void tBGMPlayer::VolumeChange(float volume) {
  title_.SetVolume(0.8f * volume);
  result_.SetVolume(0.8f * volume);
}

void tBGMPlayer::PrisetUpdate() {
  // A sum of 7 units gives 0.5 seconds. The result is cached, so call this again after either
  // setting changes.
  priset_ = (SelectToGameDatas::Priset + ySaveData::LoadJudgeControlValue() + ALLPRESET) / kOffsetUnitsPerSecond;
}

}  // namespace olvex
