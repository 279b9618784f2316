/*
 * Draws a folder entry with its name, a coloured stripe and, for a level band, a rank and a medal.
 * UpdateContent fills these in, and UpdatePosition keeps them centred as the entry widens.
 */
#include "SongSelect/SongList/tGeneCell.h"

#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/Ui/Buttons.h"

namespace olvex {
namespace {

Paint FrameOf(const GeneItemData& folder) {
  constexpr EnumMap<GenreInfo::Classification, Color, 6> kColors{ui::kCyan,  ui::kViolet,  ui::kGold,
                                                                 ui::kGreen, ui::kMagenta, ui::kSilver};
  // These two folders are known by their exact titles, so renaming one would give it the colour of
  // its class instead of the rainbow.
  if (folder.Title != "おすすめ" && folder.Title != "Pick Up") return kColors[folder.Cls];
  Paint rainbow = ui::kRainbow;
  rainbow.vertical = true;
  return rainbow;
}

}  // namespace

tGeneCell::tGeneCell()
    : face_(object().AddChild("Face")),
      frame_(ui::Box(face_, "Frame", {16, 24, 6, 36}, kClear)),
      title_(ui::Label(face_, "Title", {36, 0, 230, kCompact.h}, {}, ui::kStrong.Sized(28))),
      rank_(ui::Art(face_, "Rank", {214, 14, 56, 56})),
      medal_(ui::Art(face_, "Medal", {176, 22, 40, 40})) {
  object().Add<Shape>(ui::look::kPlain);
}

void tGeneCell::UpdateContent(const GeneItemData& item) {
  ui::SetSelected(object(), IsSelected());
  title_.SetText(item.Title);
  title_.SetPaint(IsSelected() ? ui::kText : ui::kQuiet);
  frame_.style.fill = FrameOf(item);

  // A folder that isn't a level band and one with no badge yet both end up empty, which also
  // clears what an earlier item left in the cell.
  const auto rank = item.IsLevelBand() ? item.statistics.FolderRank() : std::nullopt;
  const auto medal = item.IsLevelBand() ? item.statistics.FolderStatus() : std::nullopt;
  rank_.SetSprite(rank ? RankImage::GetRankImage(*rank) : "");
  medal_.SetSprite(medal ? MedalImage::GetMedalImage(*medal) : "");
}

// At the full width of 308 the face moves by (308 - 280) / 2 = 14, and at the compact width by 0.
void tGeneCell::UpdatePosition(float /*position*/) { face_.position.x = (object().rect.w - kCompact.w) / 2; }

}  // namespace olvex
