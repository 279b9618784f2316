#pragma once

#include <vector>

#include "Common/InfoData/SongsInfo.h"

/// The orders of the song list. Songs that tie keep the order they came in; `isOrderByMode` is descending.
namespace olvex::tSongSelectRearranging {

enum class SortType { Score, Medal };

std::vector<SongsInfo> OrderBySongName(std::vector<SongsInfo> cSongInfoList, bool isOrderByMode);
/// By the player's record at each song's `filterDifficulty`.
std::vector<SongsInfo> SongsInfoOrder(std::vector<SongsInfo> cSongInfoList, SortType sortType, bool isOrderByMode);

}  // namespace olvex::tSongSelectRearranging
