/*
 * Draws the room's song, or a placeholder that gives nothing away, into one panel and the page's
 * backdrop. Show and ShowSecret both set the texts and then pass through ShowJacket and
 * ShowDifficulty, so that no part of the previous song is left on view.
 */
#include "MultiPlay/WaitingRoom/RoomSongArea.h"

#include "Common/Image/DifficultyAppearance.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"

namespace olvex {
namespace {

constexpr Rect kJacket{32, 32, 392, 280};

}  // namespace

// Members are initialised in the order the header declares them, which also sets the order in
// which the parts are created: frame, shuffle glyph, then jacket.
RoomSongArea::RoomSongArea(Object& panel, ui::Backdrop backdrop)
    : backdrop_(backdrop),
      jacketBack_(ui::Figure(panel, "JacketFrame", kJacket.Inset(-5), {Outline::Box, ui::kInk, ui::kLine, 5})),
      mystery_(ui::Glyph(panel, kJacket.Centred(140, 140), "Shuffle", ui::kLine).object()),
      jacket_(ui::Art(panel, "Jacket", kJacket, {}, Fit::Cover)),
      settingDifficulty_(ui::Pill(panel, "Difficulty", {476, 168, 240, 44})),
      level_(ui::LevelBadge(panel, "Level", {596, 92}, 128)),
      songNameTxt_(ui::Marquee(panel, "SongName", {32, 326, 704, 56}, ui::kStrong.Sized(40))),
      composer_(ui::Label(panel, "Composer", {32, 380, 704, 34}, {}, ui::kNote)) {}

void RoomSongArea::Show(const SongsInfo& song, Difficulty eDiff) const {
  const auto [text, color] = DifficultyAppearance::GetAppearanceSetting(eDiff, song.special);
  songNameTxt_.TextChangeAuto(song.displayName);
  composer_.SetText(song.composer);
  level_.text.SetRichText(tLevelConverters::LevelText(song.diffLevel[eDiff]));
  ShowJacket(SongData::GetJacket(song.songName));
  ShowDifficulty(text, color);
}

void RoomSongArea::ShowSecret() const {
  songNameTxt_.TextChangeAuto("？？？？？？？");
  composer_.SetText(Caption("The song is revealed when the play begins."));
  level_.text.SetText("??");
  ShowJacket({});
  ShowDifficulty("RANDOM", kWhite);
}

// Only the picture and the backdrop are reset. The texts and colours stay until the next Show or
// ShowSecret.
void RoomSongArea::Clear() const { ShowJacket({}); }

void RoomSongArea::ShowJacket(std::string_view path) const {
  jacket_.SetSprite(path);
  // An empty path means no picture, and the shuffle glyph then stands in its place.
  mystery_.SetActive(path.empty());
  backdrop_.ShowDimmed(path);
}

// One colour marks the pill, the level badge and the jacket's frame, so they change together.
void RoomSongArea::ShowDifficulty(std::string_view text, Color color) const {
  settingDifficulty_.text.SetText(text);
  settingDifficulty_.SetColor(color);
  level_.SetColor(color);
  jacketBack_.style.stroke = color;
}

}  // namespace olvex
