#pragma once

#include "Common/System/tMusicPlayer.h"
#include "Common/Ui/Page.h"
#include "SongSelect/SongList/GeneMain.h"
#include "SongSelect/SongList/SongDetails.h"
#include "SongSelect/SongList/Ssv3Main.h"

namespace olvex {

/// What choosing a song needs, in free play and in a waiting room: the folders, the songs, the details and the preview.
struct SongBrowser {
  /// The song list's column, and the row under it that is left for a screen's own buttons.
  static constexpr Rect kSongs{372, 150, 1002, 824};
  static constexpr Rect kTools{412, 988, 922, 72};

  GeneScrollView& geneScrollView;
  Ssv3ScrollView& scrollView;
  SongDetails& details;
  Object& emptyNote;
  tMusicPlayer& musicPlayer;
  ui::Backdrop backGround;
  tFade& fade;
};

/// Fills `parent`, which covers the canvas, from under the header down. The scene must also get a `tSongSelectManager`,
/// on an object named `tSongSelectManager::kObjectName`.
SongBrowser AddSongBrowser(Object& parent, ui::Backdrop backGround, tFade& fade);

}  // namespace olvex
