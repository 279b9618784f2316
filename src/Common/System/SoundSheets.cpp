#include "Common/System/SoundSheets.h"

#include <cstdlib>

#include "Common/SongData/SongData.h"
#include "Common/System/yGameType.h"
#include "Platform/Audio/CueSheets.h"
#include "Platform/Device/Assets.h"

namespace olvex {

void LoadSystemSound(const std::string& name) {
  if (!CueSheets::Has(name)) CueSheets::AddFile(name, Assets::PathOf("SystemSongsFiles/" + name + ".acb"));
}

void LoadSongSound(const std::string& songId) {
  if (yGameType::gameType == yGameType::GameType::Resources) {
    CueSheets::AddFile(songId, Assets::PathOf("SongFiles/" + songId + ".acb"));
  } else if (auto bytes = SongData::GetSongFileData(std::atoi(songId.c_str()))) {
    CueSheets::AddBytes(songId, std::move(*bytes));
  } else {
    CueSheets::Remove(songId);
  }
}

}  // namespace olvex
