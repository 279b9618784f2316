/*
 * Registers cue sheets by name, so that a player can be made from the name alone. Built-in sheets
 * are added once; a song's sheet is looked up again on each call.
 */
#include "Common/System/SoundSheets.h"

#include <cstdlib>

#include "Common/File/SongDataFileManager.h"
#include "Common/System/yGameType.h"
#include "Platform/Audio/CueSheets.h"
#include "Platform/Device/Assets.h"
#include "Platform/Device/Files.h"

namespace olvex {

void LoadSystemSound(const std::string& name) {
  if (!CueSheets::Has(name)) CueSheets::AddFile(name, Assets::PathOf("SystemSongsFiles/" + name + ".acb"));
}

void LoadSongSound(const std::string& songId) {
  // This game type takes songs from the packaged assets; otherwise the song's own file is used, if
  // it exists.
  if (yGameType::gameType == yGameType::GameType::Resources) {
    CueSheets::AddFile(songId, Assets::PathOf("SongFiles/" + songId + ".acb"));
  } else if (const auto file = SongDataFileManager::SongFilePath(std::atoi(songId.c_str())); Files::Exists(file)) {
    CueSheets::AddFile(songId, file);
  } else {
    // Drops a sheet left from an earlier call, which would otherwise still answer to this id.
    CueSheets::Remove(songId);
  }
}

}  // namespace olvex
