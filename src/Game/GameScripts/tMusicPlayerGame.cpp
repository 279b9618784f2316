/*
 * Loads a song, plays it and moves the shared `playTime` that the rest of the play reads. Begin
 * sets the clock to a negative lead-in, and Update then counts frame time up to 0 and follows the
 * player's own time from there. `play_` says whether the clock runs at all, and `playReady_` which
 * of the two sources it uses.
 */
#include "Game/GameScripts/tMusicPlayerGame.h"

#include <algorithm>

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/SoundSheets.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Common/System/TimingOffset.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/UpdateOrder.h"
#include "Platform/Audio/CueSheets.h"

namespace olvex {
namespace {

// The bounds are exclusive: a speed of 10 still gets 4 seconds, 10.5 gets 3, and 6 gets 5.
float LeadInFor(float noteSpeed) {
  if (noteSpeed > 20) return 2;
  if (noteSpeed > 10) return 3;
  return noteSpeed > 6 ? 4 : 5;
}

}  // namespace

// The offsets share one stored unit, so they are summed first and turned into seconds once.
float tMusicPlayerGame::PrisetOfSong() {
  return (SelectToGameDatas::Priset + ySaveData::LoadJudgeControlValue() + ALLPRESET +
          Ssv3PlayerPlefs::LoadSongPriset(SelectToGameDatas::SongDataName)) /
         kOffsetUnitsPerSecond;
}

tMusicPlayerGame::tMusicPlayerGame() {
  updateOrder = UpdateOrder::kClock;
  priset = PrisetOfSong();
  // `playTime` is static and would otherwise hold the previous song's last time until the first
  // Update, misleading whoever reads it before then.
  playTime = priset - kFullLeadIn;
}

void tMusicPlayerGame::MusicReset() {
  play_ = false;
  player_.SetStartTime(0);
}

void tMusicPlayerGame::MusicPlay(const std::string& songID) { Begin(songID, LeadInFor(SelectToGameDatas::NoteSpeed)); }

void tMusicPlayerGame::MusicPlayEvent(int songID) { Begin(std::to_string(songID), kFullLeadIn); }

void tMusicPlayerGame::Begin(const std::string& songID, float leadIn) {
  // A saved volume of 100 gives 0.9, which leaves some headroom.
  VolumeChange(static_cast<float>(ySaveData::LoadVolume()) * 0.01f * 0.9f);
  songName_ = songID;
  // A preview's sheet will not do: the file may have been downloaded or replaced since.
  LoadSongSound(songID);
  player_.SetCue(songID, songID);
  beforTime_ = -leadIn;
  play_ = true;
}

void tMusicPlayerGame::MusicStop() {
  play_ = false;
  player_.Stop();
}

// The player is stopped before the sheet it plays from is removed.
void tMusicPlayerGame::MusicStopEvent() {
  MusicStop();
  CueSheets::Remove(songName_);
}

void tMusicPlayerGame::Update() {
  // While stopped, `playTime` keeps its last value.
  if (!play_) return;
  if (playReady_) {
    playTime = static_cast<float>(player_.Time()) + priset;
    return;
  }
  // The lead-in stops at 0, where the audio begins, so that the clock does not step back when the audio takes over.
  beforTime_ = std::min(beforTime_ + Time::Delta(), 0.0);
  playTime = static_cast<float>(beforTime_) + priset;
  // Prepare is asked on each frame of the lead-in. A refusal while the sheet is still loading is
  // only a wait; a refusal with nothing loading means that the song cannot be played.
  const bool isUnplayable = !player_.Prepare() && !CueSheets::IsLoading(songName_);
  // An unplayable song does not sit out the lead-in, so the manager can report it early.
  if (beforTime_ < 0 && !isUnplayable) return;
  player_.Start();
  // For an unplayable song both flags end up false and the clock stops here.
  playReady_ = !isUnplayable;
  play_ = playReady_;
}

}  // namespace olvex
