#pragma once

#include <string>
#include <utility>

#include "Common/System/tFade.h"
#include "SongSelect/ChartChoice.h"

namespace olvex {

/// The base of the screens that start a play. A start is `BeginStart`, `PrepareChart`, whatever the play costs, and the
/// change to "Game"; a step that fails ends it with `AbandonStart`.
class SongSelectBase : public Component {
 public:
  /// Makes a song's audio, and then one chart, present and current. False when either was given up.
  static Task<bool> DownloadOrUpdateSongDataFile(int songId, std::string difficulty);

 protected:
  /// False while another start is under way.
  bool BeginStart() { return !std::exchange(isSongStartExecution, true); }
  /// Covers the screen, fetches the chart's files behind the download indicator and fills the hand-off.
  static Task<bool> PrepareChart(tFade& fade, ChartChoice chart);
  /// Uncovers the screen, says that the start failed and accepts another.
  Task<> AbandonStart(tFade& fade);

  bool isSongStartExecution = false;
};

}  // namespace olvex
