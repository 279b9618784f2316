#pragma once

#include <string>

namespace olvex {

inline constexpr const char* kTitleMusic = "title_Olvex_start_1loop";
inline constexpr const char* kResultMusic = "result_Olvex_start_1loop";
/// Where the title music is started, past its run-in.
inline constexpr double kTitleMusicStart = 2.5;

/// Registers the built-in sheet of that name, unless it is registered already. Its one cue has the same name.
void LoadSystemSound(const std::string& name);

/// Registers a song's sheet afresh under its id, which also names its cue. Without audio no such sheet remains.
void LoadSongSound(const std::string& songId);

}  // namespace olvex
