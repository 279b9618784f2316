/*
 * Lays out and fills the texts and marks of a song row in two sizes. Compact and Full each pass
 * their own table of positions to one builder, which hangs the pieces under a single root. Show
 * then writes an item into a face, and Fade sets how far that face is seen. The credits stay in
 * view, dimmed, on a locked row, while the record is switched off.
 */
#include "SongSelect/SongList/RowFace.h"

#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

struct FaceLayout {
  Rect title;
  float titleSize;
  // Full leaves this at zero, so its title keeps its whole width on a locked row.
  float linkOverlap = 0;
  Rect composer;
  Rect score;
  TextStyle scoreStyle;
  Rect rank;
  Rect medal;
  Rect hpGauge;
};

// The title's width is kept in the result because Show narrows the live rectangle and needs the
// first value to restore it.
RowFace Build(Object& row, std::string name, Vec2 size, const FaceLayout& at) {
  Object& root = row.AddChild(std::move(name), Rect{0, 0, size.x, size.y});
  Object& credits = root.AddChild("Credits");
  Object& record = root.AddChild("Record");
  return {
      .root = root,
      .credits = credits,
      .title = ui::Marquee(credits, "Title", at.title, ui::kStrong.Sized(at.titleSize)),
      .composer = ui::Label(credits, "Composer", at.composer, {}, ui::kNote),
      .record = record,
      .score = ui::Label(record, "Score", at.score, {}, at.scoreStyle),
      .rank = ui::Art(record, "Rank", at.rank),
      .medal = ui::Art(record, "Medal", at.medal),
      .hpGauge = ui::HpGauge(root, "HpGauge", at.hpGauge),
      .titleWidth = at.title.w,
      .linkOverlap = at.linkOverlap,
  };
}

// A missing chart gives dashes, so it can't be mistaken for a chart with no score yet, which gives
// six zeros.
std::string ScoreText(const Ssv3ChartData& chart) {
  if (!chart.existsPlayChart) return "-------";
  return FormatNumber(chart.score, chart.score == 0 ? "000,000" : "N0");
}

}  // namespace

RowFace RowFace::Compact(Object& row, Vec2 size) {
  return Build(row, "Compact", size,
               {.title = {182, 18, 466, 52},
                .titleSize = 32,
                .linkOverlap = 96,
                .composer = {182, 68, 370, 36},
                .score = {610, 76, 166, 36},
                .scoreStyle = ui::kNumber.Sized(26).Painted(ui::kQuiet).Right(),
                .rank = {714, 10, 68, 68},
                .medal = {654, 18, 52, 52},
                .hpGauge = {182, 104, 370, 12}});
}

RowFace RowFace::Full(Object& row, Vec2 size) {
  return Build(row, "Full", size,
               {.title = {350, 16, 510, 62},
                .titleSize = 42,
                .composer = {350, 76, 330, 36},
                .score = {350, 156, 262, 70},
                .scoreStyle = ui::kNumber.Sized(54),
                .rank = {616, 144, 94, 94},
                .medal = {716, 159, 64, 64},
                .hpGauge = {34, 200, 282, 22}});
}

void RowFace::Show(const ItemData& item, bool isLocked, bool isSelected) const {
  constexpr int kExHitPoints = 100;
  const Ssv3ChartData& chart = item.ShownChart();
  credits.alpha = isLocked ? 0.55f : 1;
  // Worked out from the stored width rather than the current one, so repeated calls don't shrink
  // it further. A locked compact row gets 466 - 96 = 370.
  title.object().Parent()->rect.w = isLocked ? titleWidth - linkOverlap : titleWidth;
  ShowMarquee(title, item.Veiled(item.DisplaySongName), isSelected);
  composer.SetText(item.Veiled(item.ComposerName));

  record.SetActive(!isLocked);
  score.SetText(ScoreText(chart));
  rank.SetSprite(chart.existsPlayChart ? tScoreRankDefinition::GetScoreRankSprite(chart.score) : "");
  medal.SetSprite(chart.existsPlayChart ? MedalImage::GetMedalImage(chart.eMedal) : "");

  const bool isExTrack = item.eItemType == ItemData::ItemType::ExTrack;
  hpGauge.object().SetActive(isExTrack);
  // An ExPoint of 30 passes 100 - 1 - 30 = 69. The default, the largest int, gives a large
  // negative number but doesn't overflow.
  if (isExTrack) hpGauge.Generate(0, 0, 0, 0, kExHitPoints, kExHitPoints - 1 - item.ExPoint);
}

void RowFace::Fade(float alpha) const {
  // Callers may pass values outside 0 to 1, as the cell does while it blends its faces. At zero or
  // below the whole face is switched off.
  root.alpha = std::clamp(alpha, 0.0f, 1.0f);
  root.SetActive(alpha > 0);
}

void ShowMarquee(tScrollText& marquee, std::string_view text, bool scrolls) {
  marquee.TextChangeAuto(text);
  if (!scrolls) marquee.StopTxt();
}

}  // namespace olvex
