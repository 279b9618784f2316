#pragma once

#include <string>

#include "Platform/Scene/Component.h"

namespace olvex {

/// The base of the screens that start a play.
class SongSelectBase : public Component {
 public:
  /// Makes a song's audio, and then one chart, present and current. False when either was given up.
  static Task<bool> DownloadOrUpdateSongDataFile(int songId, std::string difficulty);

 protected:
  /// A start is under way, and no second one may begin.
  bool isSongStartExecution = false;
};

}  // namespace olvex
