/*
 * Draws a song row that holds a compact and a full face at once and blends between them as it
 * gains focus. UpdateContent fills both faces from the item and keeps its tint and unlock route.
 * UpdatePosition uses the tint when it moves, fades and recolours the pieces, and UnlockLink
 * follows the route on a tap. The jacket, level, lock and unlock button belong to the row itself,
 * so they stay in view while the faces change over.
 */
#include "SongSelect/SongList/Ssv3Cell.h"

#include "Common/HandOff/MedleySelection.h"
#include "Common/System/SceneName.h"
#include "Common/Ui/TapRay.h"
#include "SongSelect/FreePlay/tSongSelectManager.h"

namespace olvex {
namespace {

// This table and the next are indexed by Medal, so their six entries must follow the order of that
// enum.
constexpr EnumMap<Medal, std::string_view, 6> kStatus{"", "Clear", "Hard Gauge", "Ex Hard", "Full Combo", "All Just"};
constexpr EnumMap<Medal, Color, 6> kStatusColor{kClear, ui::kCyan, ui::kOrange, ui::kMagenta, ui::kGold, ui::kGreen};
const TextStyle kSmall = ui::kNote.Sized(20);
const TextStyle kSmallHeading = ui::kEyebrow.Sized(20).Spaced(0.04f);

// At t = 0 this is the first rectangle and at t = 1 the second. Halfway, the jacket's width of 135
// to 302 is 218.5.
Rect Between(Rect from, Rect to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.w, to.w, t),
          std::lerp(from.h, to.h, t)};
}

/// For a piece that keeps its size.
void MoveMiddle(Object& piece, Vec2 from, Vec2 to, float t) {
  const Vec2 middle = glm::mix(from, to, t);
  piece.rect = Rect{middle.x, middle.y}.Centred(piece.rect.w, piece.rect.h);
}

// The manager is looked up at each call and the result is dereferenced at once, so it must be in
// the scene before a button that needs it is tapped.
tSongSelectManager& Controller() { return *Scene::Find<tSongSelectManager>(tSongSelectManager::kObjectName); }

bool IsInWaitingRoom() { return Scene::Name() == SceneName::MultiPlayWaitingRoom; }

}  // namespace

// The extra texts hang under the full face's credits and the status under its record, so they fade
// with that face. The status also disappears with the record on a locked row. This needs full_ to
// be declared before them.
Ssv3Cell::Ssv3Cell()
    : backImg_(object().Add<Shape>(ui::look::kPlain)),
      jacket_(ui::Art(object(), "Jacket", {}, {}, Fit::Cover)),
      compact_(RowFace::Compact(object(), kCompact.Size())),
      full_(RowFace::Full(object(), kFull.Size())),
      bpm_(ui::Label(full_.credits, "Bpm", {746, 68, 116, 52}, {}, ui::kNumber.Sized(24))),
      illustrator_(ui::Label(full_.credits, "Illustrator", {400, 114, 196, 30}, {}, kSmall)),
      charterObj_(full_.credits.AddChild("Charter", Rect{610, 114, 252, 30})),
      charter_(ui::Marquee(charterObj_, "Name", {80, 0, 172, 30}, kSmall)),
      status_(ui::Pill(full_.record, "Status", {790, 169, 184, 44})),
      level_(ui::LevelBadge(object(), "DiffChange", {}, 92)),
      changeBtn_(level_.object().Add<Button>()),
      chartName_(ui::Pill(object(), "ChartName", {0, 0, 128, 44})),
      lockImg_(ui::Glyph(object(), {0, 0, 52, 52}, "Lock").object()),
      unlockButton_(ui::LinkButton(object(), "Unlock", {0, 0, 232, 72}, "Lock", {})) {
  ui::Label(full_.credits, "BpmCaption", {690, 76, 54, 36}, "BPM", kSmallHeading);
  ui::Label(full_.credits, "ArtCaption", {350, 114, 48, 30}, "ART", kSmallHeading);
  ui::Label(charterObj_, "Caption", {0, 0, 76, 30}, "CHART", kSmallHeading);
  ui::SetSelected(unlockButton_.object(), true);
  ui::LabelOf(unlockButton_).SetStyle(ui::kStrong.Sized(24));
  unlockButton_.OnTap(*this, &Ssv3Cell::UnlockLink);

  changeBtn_.pressedScale = 1;
  // Decided once, when the cell is built. In a waiting room a tap on the level changes the
  // difficulty through the manager.
  if (IsInWaitingRoom()) {
    changeBtn_.OnTap([] { Controller().DiffChange(); });
  } else {
    ui::HitArea(changeBtn_);
  }
}

void Ssv3Cell::UpdateContent(const ItemData& item) {
  // The route and tint must be set before the Show calls below, because ShowLevel reads the tint
  // and ShowLock the route. An empty caption is what marks the row as not locked.
  route_ = UnlockRoute::Of(item);
  // The route of an EX track lock names no scene, so the lock is remembered here for UnlockLink.
  leadsToExTracks_ = item.ShownChart().eDiffLock == Ssv3ChartData::DiffLock::ExTrack;
  tint_ = item.Appearance().diffColor;
  jacket_.SetSprite(item.JacketImage());
  // The compact face is told it is not selected, so its title doesn't scroll even on the selected
  // row.
  compact_.Show(item, !route_.caption.empty(), false);
  full_.Show(item, !route_.caption.empty(), IsSelected());
  ShowCredits(item);
  ShowLevel(item);
  ShowLock();
}

void Ssv3Cell::ShowCredits(const ItemData& item) {
  const Ssv3ChartData& chart = item.ShownChart();
  bpm_.SetRichText(item.BpmCaption());
  illustrator_.SetText(item.Veiled(item.Illustrator));
  charterObj_.SetActive(chart.existsPlayChart && item.ShownDifficulty() >= Difficulty::Master);
  ShowMarquee(charter_, item.Veiled(chart.chartCreator), IsSelected());
  status_.object().SetActive(chart.existsPlayChart && chart.eMedal != Medal::None);
  status_.text.SetText(kStatus[chart.eMedal]);
  status_.SetColor(kStatusColor[chart.eMedal]);
}

void Ssv3Cell::ShowLevel(const ItemData& item) {
  const Ssv3ChartData& chart = item.ShownChart();
  level_.object().SetActive(!item.IsChartLab());
  level_.text.SetRichText(chart.existsPlayChart ? chart.displayDiffLevel : "-");
  level_.SetColor(chart.IsPlayable() ? tint_ : Mix(ui::kPanel, tint_, 0.4f));
  // On any other row a tap on the level selects the row.
  changeBtn_.enabled = IsSelected();

  chartName_.object().SetActive(item.IsChartLab());
  chartName_.text.SetText(item.ClTitle);
  chartName_.SetColor(ui::kGreen);
}

void Ssv3Cell::ShowLock() {
  const bool isLocked = !route_.caption.empty();
  jacket_.color = isLocked ? Mix(ui::kInk, kWhite, 0.4f) : kWhite;
  lockImg_.SetActive(isLocked);
  // A locked row in a waiting room still shows the lock, but not the link that would leave the
  // room.
  unlockButton_.object().SetActive(isLocked && !IsInWaitingRoom());
  // The old caption and symbol stay on the button, which is hidden until a locked item replaces
  // them.
  if (!isLocked) return;
  ui::LabelOf(unlockButton_).SetText(route_.caption);
  unlockButton_.object().Find("Glyph")->Get<Image>()->SetSprite(fmt::format("Ui/Glyph/{}", route_.symbol));
}

void Ssv3Cell::UpdatePosition(float /*position*/) {
  const float t = Focus();
  backImg_.style.fill = Mix(ui::kPanel, tint_, 0.03f + 0.13f * t).WithAlpha(0.95f);
  backImg_.style.stroke = Mix(ui::kLine, ui::kCyan, t);
  backImg_.style.strokeWidth = 2 + 2 * t;
  // The faces never overlap. At t = 0.25 the compact one is at 0.5 and the full one is off, at 0.5
  // both are off, and at 0.75 the full one is at 0.5.
  compact_.Fade(1 - 2 * t);
  full_.Fade(2 * t - 1);

  // The jacket is placed first because the lock is centred on its new rectangle. The lock's start
  // and end are the same point, so t doesn't affect it.
  const Rect jacket = jacket_.object().rect = Between({24, 14, 135, 96}, {24, 16, 302, 214}, t);
  MoveMiddle(lockImg_, jacket.Centre(), jacket.Centre(), t);
  MoveMiddle(level_.object(), {846, 62}, {926, 76}, t);
  level_.object().scale = Vec3(1 + 0.14f * t);
  MoveMiddle(chartName_.object(), {848, 62}, {926, 48}, t);
  MoveMiddle(unlockButton_.object(), {676, 62}, {858, 190}, t);
}

void Ssv3Cell::UnlockLink() {
  // Must be set before Leave, which hands control to the other scene.
  if (route_.scene == SceneName::MedleySelect) MedleySelection::medleyName = "DAN";
  if (!route_.scene.empty()) return Controller().Leave(route_.scene);
  // Reached when the route has no scene. For a lock other than ExTrack, such as a secret, the tap
  // then does nothing.
  if (leadsToExTracks_) Controller().ShowExTracks();
}

}  // namespace olvex
