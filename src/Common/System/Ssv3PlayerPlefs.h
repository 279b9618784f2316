#pragma once

#include <string>
#include <string_view>

#include "Common/System/Preference.h"

/// What the select screens remember. `SongID` is a row of the song list, not a song's id.
namespace olvex::Ssv3PlayerPlefs {

inline constexpr PreferenceLoader<int> LoadSongID{"SongID"};
inline constexpr PreferenceSaver SaveSongID{LoadSongID};
inline constexpr PreferenceLoader<int> LoadGeneID{"GeneID"};
inline constexpr PreferenceSaver SaveGeneID{LoadGeneID};
inline constexpr PreferenceLoader<int> LoadNewDanGeneID{"NewDanGeneID"};
inline constexpr PreferenceSaver SaveNewDanGeneID{LoadNewDanGeneID};
inline constexpr PreferenceLoader<int> LoadRearrangingID{"RearrangingMethod"};
inline constexpr PreferenceSaver SaveRearrangingID{LoadRearrangingID};

inline void SaveDromel(int priset) { Preferences::SetInt("LoadDromel", priset); }
inline float LoadDromel() { return static_cast<float>(Preferences::GetInt("LoadDromel")); }

/// The player's timing offset for one song, in fourteenths of a second.
inline void SaveSongPriset(float priset, std::string_view songName) {
  Preferences::SetFloat("Priset" + std::string(songName), priset);
}
inline float LoadSongPriset(std::string_view songName) {
  return Preferences::GetFloat("Priset" + std::string(songName));
}

}  // namespace olvex::Ssv3PlayerPlefs
