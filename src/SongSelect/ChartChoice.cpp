/*
 * Gathers what is needed to start one chart and passes it to the game through the static fields of
 * SelectToGameDatas. Callers may adjust the choice between Of and HandOff.
 */
#include "SongSelect/ChartChoice.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/System/ySaveData.h"

namespace olvex {

ChartChoice ChartChoice::Of(const SongsInfo& song, Difficulty eDiff, PlayModes playmode) {
  return {
      .songId = song.songId,
      .songName = song.songName,
      .displayName = song.displayName,
      .eDiff = eDiff,
      .chartName = std::string(Name(eDiff)),
      .level = song.diffLevel[eDiff],
      .bpm = song.bpm,
      .priset = song.decisionPreset,
      .ex = song.special,
      .noteSpeed = ySaveData::LoadNotesSpeed(),
      .playmode = playmode,
  };
}

bool ChartChoice::HandOff() const {
  using Play = SelectToGameDatas;
  Play::NoteSpeed = noteSpeed;
  Play::Ex = ex;
  // HasEx takes only the word to look for, so Ex has to be in place before these two calls.
  Play::DummyLane = Play::HasEx("Dl");
  Play::MaskLane = Play::HasEx("Mask");
  return Play::SetSongData(songName, displayName, std::to_string(songId), eDiff, level, bpm, priset, boost, playmode);
}

}  // namespace olvex
