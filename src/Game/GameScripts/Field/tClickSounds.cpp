/*
 * Plays all clicks through one player, which is prepared in `Update`, and takes loudness from the
 * tap-sound setting.
 */
#include "Game/GameScripts/Field/tClickSounds.h"

#include "Common/System/SoundSheets.h"
#include "Common/System/ySaveData.h"

namespace olvex {
namespace {

constexpr const char* kClick = "Click";

}  // namespace

tClickSounds::tClickSounds() : player_(kClick) {
  LoadSystemSound(kClick);
  TapSoundUpdate();
}

void tClickSounds::Update() {
  // Tries again each frame until the player reports that it is ready.
  if (!isPrepared_) isPrepared_ = player_.Prepare();
}

void tClickSounds::ClickPlay() {
  if (isAudible_) player_.Start();
}

void tClickSounds::HoldClickPlay() {
  if (ySaveData::LoadHoldSe()) ClickPlay();
}

void tClickSounds::TapSoundUpdate() {
  const float percent = ySaveData::LoadTapSound();
  // At 5 percent or less the player is not even started; 6 percent plays at volume 0.06.
  isAudible_ = percent > 5;
  player_.SetVolume(percent / 100);
}

}  // namespace olvex
