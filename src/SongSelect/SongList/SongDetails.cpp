/*
 * Shows the selected song's jacket and charter, with either a row of difficulty tiles or a
 * chart-lab plate below. The constructor builds all the pieces once, and Show then refills them
 * and switches them on or off. A tap on a tile is passed out through onPick and changes nothing
 * here, so the highlight moves when Show is called again with the changed item.
 */
#include "SongSelect/SongList/SongDetails.h"

namespace olvex {
namespace {

constexpr Rect kJacket{28, 28, 420, 300};
constexpr Rect kTiles{20, 408, 436, 114};

Image& AddJacket(Object& panel) {
  Object& well = ui::Box(panel, "JacketWell", kJacket, ui::kInk).object();
  ui::Glyph(well, well.Area().Centred(96, 96), "Note", ui::kLine);
  return ui::Art(panel, "Jacket", kJacket, {}, Fit::Cover);
}

}  // namespace

// Members are initialised in the order of their declaration, so labPlate_ must stay declared
// before labName_, which is built on it. The plate and the tile row share one area, and Show turns
// on at most one of them.
SongDetails::SongDetails()
    : jacket_(AddJacket(object())),
      charter_(ui::Stat(object(), "Charter", {28, 348, 420, 44}, "CHART", ui::kBody.Sized(24))),
      tileRow_(object().AddChild("Difficulties", kTiles)),
      labPlate_(ui::Panel(object(), "ChartLab", kTiles.Inset(8, 0), ui::look::Edged(ui::look::kSunken, ui::kGreen))),
      labName_(ui::Label(labPlate_, "Name", {16, 14, 388, 56}, {}, ui::kStrong.Sized(38).Centred())) {
  ui::Label(labPlate_, "Caption", {16, 72, 388, 30}, "CHART LAB", ui::kEyebrow.Sized(20).Painted(ui::kGreen).Centred());
  for (const Difficulty eDiff : kDifficulties) tiles_[eDiff] = AddTile(eDiff);
  Show(nullptr);
}

SongDetails::Tile SongDetails::AddTile(Difficulty eDiff) {
  // The numeric value of the difficulty picks the column, so reordering the enum reorders the
  // tiles.
  const Rect slot = tileRow_.Area().Column(static_cast<int>(eDiff), kDifficulties.size(), 6);
  Object& root = ui::Panel(tileRow_, std::string(Name(eDiff)), slot, ui::look::kSunken);
  return {
      .button = &root.Add<Button>().OnTap([this, eDiff] { onPick(eDiff); }),
      .level = &ui::LevelLabel(root, "Level", {slot.w / 2, 48}, 40),
      .caption = &ui::Label(root, "Caption", {5, 78, slot.w - 10, 28}, {}, ui::kNumber.Sized(20).Centred()),
      .lock = &ui::Glyph(root, {8, 10, 20, 20}, "Lock", ui::kQuiet).object(),
  };
}

void SongDetails::Show(const ItemData* item) {
  jacket_.SetSprite(item != nullptr ? item->ChartJacket() : "");
  tileRow_.SetActive(item != nullptr && !item->IsChartLab());
  labPlate_.SetActive(item != nullptr && item->IsChartLab());
  // Set before the early return, so the dash stands for no selection, for a missing chart and for
  // difficulties below Master.
  charter_.SetText("-");
  if (item == nullptr) return;

  const Ssv3ChartData& chart = item->ShownChart();
  if (chart.existsPlayChart && item->ShownDifficulty() >= Difficulty::Master) {
    charter_.SetText(item->Veiled(chart.chartCreator));
  }
  labName_.SetText(item->ClTitle);
  for (const Difficulty eDiff : kDifficulties) ShowTile(tiles_[eDiff], *item, eDiff);
}

void SongDetails::ShowTile(const Tile& tile, const ItemData& item, Difficulty eDiff) {
  const Ssv3ChartData& chart = item.cChartData[eDiff];
  const auto [text, color] = DifficultyAppearance::GetAppearanceSetting(eDiff, item.Ex);
  const bool isSelected = eDiff == item.eSelectedDifficulty;
  Shape& back = *tile.button->object().Get<Shape>();
  back.style.stroke = isSelected ? ui::kText : color;
  for (Text* label : {tile.level, tile.caption}) {
    // Both labels share the one back, which therefore gets the same colour twice. A selected tile
    // is filled with its difficulty's colour, and the others are ink with that colour as their
    // outline.
    ui::Badge{back, *label}.SetColor(isSelected ? color : ui::kInk);
    label->object().alpha = chart.IsPlayable() || isSelected ? 1 : 0.5f;
  }
  tile.level->SetRichText(chart.existsPlayChart ? chart.displayDiffLevel : "-");
  tile.caption->SetText(text);
  // A missing chart shows a dash and no lock, because there is nothing to unlock.
  tile.lock->SetActive(chart.existsPlayChart && !chart.IsPlayable());
}

}  // namespace olvex
