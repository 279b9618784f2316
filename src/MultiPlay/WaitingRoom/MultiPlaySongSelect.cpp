/*
 * Turns the free-play song lists into a picker that hands one song and difficulty to
 * MatchingManager. BuildSongPicker lays out the lists and buttons, then creates the controller
 * that the buttons call. SongSelect passes the selected row to SongChange, which also closes the
 * picker.
 */
#include "MultiPlay/WaitingRoom/MultiPlaySongSelect.h"

#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Kit.h"
#include "Platform/Window/tBleed.h"

namespace olvex {

void MultiPlaySongSelect::SortChange(GenreInfo::Classification cls, int lv, const FolderStatistics&) {
  // The previews take over from here.
  tBGMPlayer::Instance().MusicStop();
  // In the Gene classification the sale folder is replaced by the pack folder. Every other choice
  // keeps its own number.
  FillList(cls, cls == GenreInfo::Classification::Gene && lv == FolderTag::kSale ? FolderTag::kPack : lv);
}

void MultiPlaySongSelect::SelectDifficulty(Difficulty eDiff) {
  Log::Debug("変更前難易度：{}", Name(GetSelectDiificult()));
  ApplyDifficulty(eDiff);
  Log::Debug("難易度変更：{}", Name(eDiff));
}

void MultiPlaySongSelect::SongSelect() {
  // This check stands before the row is dereferenced, and it is what stops an unplayable choice:
  // Update only dims the button to 0.35 and does not disable it.
  if (!CheckSelectedItemDataGamePlay()) return;
  const ItemData& row = *GetSelectedItemData();
  Log::Debug("{}", Name(row.eSelectedDifficulty));
  matchingManager_.SongChange(row.SongName, row.eSelectedDifficulty);
}

void MultiPlaySongSelect::Update() {
  tSongSelectManager::Update();
  selectControl_.alpha = CheckSelectedItemDataGamePlay() ? 1 : 0.35f;
}

void BuildSongPicker(Object& picker, MatchingManager& matchingManager, tFade& fade) {
  picker.Add<Blocker>();
  Image& back = ui::Art(picker, "Back", kCanvas, "Ui/Background", Fit::Cover);
  back.blend = Blend::Opaque;
  back.object().Add<tBleed>();
  const SongBrowser lists = AddSongBrowser(picker, {back}, fade);
  // The music player moves out of the picker too, since it would otherwise be hidden along with it
  // and the preview could not play on.
  lists.musicPlayer.object().SetParent(*picker.Parent());

  constexpr Rect kActions = SongDetails::kActions;
  Object& details = lists.details.object();
  Button& difficulty =
      ui::TextButton(details, "NextDifficulty", {kActions.x, kActions.y, kActions.w, 78}, Caption("DIFFICULTY"));
  Button& select =
      ui::PrimaryButton(details, "Select", {kActions.x, kActions.y + 106, kActions.w, 126}, Caption("SELECT"));
  ui::Label(picker, "Hint", SongBrowser::kTools, Caption("Choose the room's song"), ui::kNote.Sized(28).Centred());
  // Cancel only hides the picker. No room property is written, so the room's song stays.
  ui::TextButton(picker, "Cancel", {1412, 988, 476, 72}, Caption("CANCEL")).OnTap([&picker] {
    picker.SetActive(false);
  });

  auto& controller = picker.Parent()
                         ->AddChild(tSongSelectManager::kObjectName, Rect{})
                         .Add<MultiPlaySongSelect>(lists, matchingManager, select.object());
  difficulty.OnTap(controller, &MultiPlaySongSelect::DiffChange);
  select.OnTap(controller, &MultiPlaySongSelect::SongSelect);
}

}  // namespace olvex
