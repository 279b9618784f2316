/*
 * Draws a row of the rating list, which is either a chart or the line that separates the counted
 * charts from the rest. Both looks are built in the same cell, and UpdateContent switches between
 * them by the row's name. The rate is kept in a field, so that Update can write it again without
 * the row when the display changes between share and total.
 */
#include "Account/RateList/RateCheckCell.h"

#include "Account/RateList/RateCheckMain.h"
#include "Common/Image/DifficultyAppearance.h"
#include "Common/System/tLevelConverters.h"
#include "Common/Ui/Buttons.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

RateCheckCell::RateCheckCell()
    : rateSongInfomation_(ui::Panel(object(), "Chart", object().Area())),
      separator_(object().AddChild("Separator")),
      rank_(ui::Label(rateSongInfomation_, "Rank", {16, 0, 88, 100}, {}, ui::kNumber.Sized(36).Centred())),
      jacket_(ui::Art(rateSongInfomation_, "Jacket", {116, 11, 110, 78}, {}, Fit::Cover)),
      name_(ui::Marquee(rateSongInfomation_, "Name", {250, 10, 540, 48}, ui::kStrong)),
      score_(
          ui::Label(rateSongInfomation_, "Score", {250, 56, 540, 34}, {}, ui::kNumber.Sized(26).Painted(ui::kQuiet))),
      level_(ui::Pill(rateSongInfomation_, "Level", {850, 27, 104, 46})),
      rate_(ui::Label(rateSongInfomation_, "Rate", {970, 0, 202, 100}, {}, ui::kNumber.Right())) {
  ui::Label(rateSongInfomation_, "Lv", {806, 0, 44, 100}, "LV", ui::kEyebrow);
  // A strip 3 high in the middle, cut into three columns. The outer two are lines that fade
  // towards the edges, and the text stands between them.
  const Rect line = separator_.Area().Centred(separator_.rect.w, 3);
  ui::Box(separator_, "Left", line.Column(0, 3), Paint::Across({ui::kGold.WithAlpha(0), ui::kGold}));
  ui::Box(separator_, "Right", line.Column(2, 3), Paint::Across({ui::kGold, ui::kGold.WithAlpha(0)}));
  ui::Label(separator_, "Text", separator_.Area().Column(1, 3).Inset(12, 0), kSeparator,
            ui::kStrong.Painted(ui::kGold).Centred());
}

void RateCheckCell::UpdateContent(const RateCheckItemData& row) {
  const bool isSeparator = row.SongName == kSeparator;
  const bool counts = row.Rank <= kCounted;
  rateSongInfomation_.SetActive(!isSeparator);
  separator_.SetActive(isSeparator);
  ui::SetSelected(rateSongInfomation_, IsSelected());
  // The separator takes up a rank of its own, so ranks beyond it are one too high: kCounted + 2 is
  // shown as kCounted + 1.
  rank_.SetText(std::to_string(counts ? row.Rank : row.Rank - 1));
  jacket_.SetSprite(row.Jacket);
  name_.TextChangeAuto(row.SongName);
  score_.SetText(NumberText(row.Score, "000,000"));
  // The exact comparison of floats works only for a level that came from the same conversion of
  // kUnknownLevel.
  level_.text.SetText(row.Level == tLevelConverters::LevelFloat(kUnknownLevel) ? "?" : FormatNumber(row.Level, "0.0"));
  level_.SetColor(DifficultyAppearance::COLOR_DIFF[row.eDiff]);
  rate_.SetPaint(counts && row.Rate > 0 ? ui::kGold : ui::kQuiet);
  rateValue_ = row.Rate;
  // Called after rateValue_ is set, or the cell would still show the rate of its previous row.
  Update();
}

void RateCheckCell::Update() {
  // In total mode the share is scaled up by the number of counted charts. With 40 of them, a share
  // of 0.425 is shown as 17.000.
  rate_.SetText(NumberText(rateValue_ * (RateCheckMain::isTotal ? kCounted : 1), "0.000"));
}

}  // namespace olvex
