/*
 * Builds the folder list, song list, details panel, empty note and music player under one parent
 * and returns references to them with the given backdrop and fade.
 */
#include "SongSelect/SongList/SongBrowser.h"

#include "Common/Ui/Cells.h"
#include "Common/Ui/Lists.h"
#include "SongSelect/SongList/Ssv3Cell.h"
#include "SongSelect/SongList/tGeneCell.h"

namespace olvex {

SongBrowser AddSongBrowser(Object& parent, ui::Backdrop backGround, tFade& fade) {
  auto& folders = ui::List<GeneItemData>(
      parent, "GenScroll", {28, 152, 308, 916},
      {.cell = tGeneCell::kCompact.Size(), .gap = 18, .focusedCell = tGeneCell::kFull.Size(), .anchor = 0.2773f},
      ui::CellOf<tGeneCell>);
  folders.object().Add<GeneMain>(folders);

  // A focused song row is 1002 wide, which is also the width of kSongs, so a change to one needs
  // the other.
  const SnappingList::Layout rows{.cell = Ssv3Cell::kCompact.Size(), .gap = 15, .focusedCell = Ssv3Cell::kFull.Size()};
  return {
      .geneScrollView = folders,
      .scrollView = parent.AddChild("SongScroll", SongBrowser::kSongs).Add<Ssv3ScrollView>(rows, ui::CellOf<Ssv3Cell>),
      .details = ui::Panel(parent, "Details", {1412, 160, 476, 804}).Add<SongDetails>(),
      .emptyNote = ui::EmptyNote(parent, "NoSongs", SongBrowser::kSongs, "Note", Caption("There are no songs here.")),
      .musicPlayer = parent.AddChild(tMusicPlayer::kObjectName, Rect{}).Add<tMusicPlayer>(),
      .backGround = backGround,
      .fade = fade,
  };
}

}  // namespace olvex
