/*
 * Loads the tap and rewind sounds and picks the tap sound by the current anomaly.
 */
#include "Eight/Play/EightClickSounds.h"

#include "Common/System/SoundSheets.h"
#include "Eight/Play/EightGameManager.h"

namespace olvex {

EightClickSounds::EightClickSounds() {
  for (const char* name : {"Click", "kick", "cat", "rewind"}) LoadSystemSound(name);
}

void EightClickSounds::Update() {
  // Polled each frame until all four are ready; the && asks a player only once those before it
  // have succeeded.
  if (!isPrepared_) isPrepared_ = click_.Prepare() && kick_.Prepare() && cat_.Prepare() && rewind_.Prepare();
}

void EightClickSounds::ClickPlay() {
  if (EightGameManager::ihen == Ihen::KickSound) return kick_.Start();
  if (EightGameManager::ihen == Ihen::CatSound) return cat_.Start();
  click_.Start();
}

}  // namespace olvex
