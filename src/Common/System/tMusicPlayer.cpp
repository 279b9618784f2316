/*
 * Swaps song sheets by way of backSongName, so the old sheet must be removed before the name is
 * overwritten.
 */
#include "Common/System/tMusicPlayer.h"

#include "Common/System/SoundSheets.h"
#include "Common/System/ySaveData.h"
#include "Platform/Audio/CueSheets.h"

namespace olvex {

void tMusicPlayer::MusicPlay(const std::string& songId, float startSeconds) {
  CueSheets::Remove(backSongName);
  backSongName = songId;
  LoadSongSound(songId);
  player_.SetCue(songId, songId);
  player_.SetStartTime(startSeconds);
  player_.Start();
}

void tMusicPlayer::VolumeChange(float factor) {
  // A stored volume of 50 with factor 1 gives 0.45.
  player_.SetVolume(static_cast<float>(ySaveData::LoadVolume()) / 100 * 0.9f * factor);
}

}  // namespace olvex
