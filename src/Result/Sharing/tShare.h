#pragma once

#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Result/Sharing/ResultShare.h"

namespace olvex {

/// Shares the last play as the per-play statics describe it.
struct tShare {
  static std::string SongText(std::string_view songName = SelectToGameDatas::SongDisplayName) {
    return ResultShare::Boast(songName, SelectToGameDatas::Diffculty, ResultData::score) + " \n";
  }
  static std::string MedleyText() {
    return ResultShare::Boast(SelectToGameDatas::MedleyName, ResultData::score) + " \n";
  }

  static Task<> Tweet() { return ResultShare::Share(SongText()); }
  static Task<> TweetMedley() { return ResultShare::Share(MedleyText()); }
};

}  // namespace olvex
