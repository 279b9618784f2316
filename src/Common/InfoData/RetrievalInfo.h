#pragma once

#include <string>
#include <string_view>

/// Finds what the play hand-off wants to know of a song that is known only by name.
namespace olvex::RetrievalInfo {

/// The one song that courses may name although the catalogue does not carry it.
inline constexpr std::string_view kUncataloguedSong = "ExtraStage";

/// An unknown name leaves the four values as they are.
void SongRetrieval(std::string_view songname, std::string& songFileID, float& bpm, float& offset, std::string& ex);

}  // namespace olvex::RetrievalInfo
