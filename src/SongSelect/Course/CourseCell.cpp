/*
 * Draws one course in the list, whether a medley, a DAN course or a random one. The constructor
 * builds the parts for all three kinds, and UpdateContent refills them, leaving the rules, the
 * record and the award to a helper each. It also keeps the course's difficulty, since a later tap
 * on the emblem reaches EmblemUpdate without the item.
 */
#include "SongSelect/Course/CourseCell.h"

#include "Account/Profile/EmblemUpdate.h"
#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"
#include "Common/Ui/Buttons.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {
namespace {

using Kind = CourseItemData::Kind;

Color BandColor(const CourseItemData& item) {
  constexpr std::array kDanBands{ui::kGreen, ui::kCyan, ui::kBlue, ui::kLilac, ui::kOrange, ui::kMagenta, ui::kGold};
  const int level = item.MedleyDifficult;
  // Medleys up to level 8 are cyan, 9 to 12 orange, 13 and 14 violet, and anything higher red.
  if (item.kind == Kind::Medley)
    return level <= 8 ? ui::kCyan : level <= 12 ? ui::kOrange : level <= 14 ? ui::kViolet : ui::kRed;
  const auto band = DanEmblem::BandOf(level);
  // Levels outside the DAN bands get the quiet colour. The table is indexed unchecked, so it needs
  // an entry for every band that BandOf can return.
  return band ? kDanBands[*band] : ui::kQuiet;
}

Object& AddLock(Object& cell) {
  // Has the same area as the jackets in CourseCell, so the lock covers exactly those and leaves
  // the name and rules readable.
  Object& lock = ui::Panel(cell, "Lock", {24, 84, 520, 104}, {.fill = ui::kInk.WithAlpha(0.85f)});
  ui::Glyph(lock, {24, 28, 48, 48}, "Lock", ui::kGold);
  ui::Label(lock, "Text", {92, 0, 416, 104}, Caption("Opens with 20 playable charts of these levels"),
            ui::kBody.Sized(24).Wrapped());
  return lock;
}

}  // namespace

// The emblem's button is added to emblem_.root, so emblem_ has to stay declared before
// emblemUpdateButton_ in the class.
CourseCell::CourseCell()
    : backGround_(object().Add<Shape>(ui::look::kPlain)),
      band_(ui::Box(object(), "Band", {24, 28, 8, 38}, kWhite)),
      medlayName_(ui::Marquee(object(), "Name", {46, 20, 610, 54}, ui::kStrong.Sized(36))),
      jackets_(object(), {24, 84, 520, 104}),
      rules_(ui::Label(object(), "Rules", {24, 198, 520, 38}, {}, ui::kNote)),
      costTxt_(ui::Label(object(), "Cost", {716, 28, 60, 40}, {}, ui::kNumber.Sized(24).Painted(ui::kQuiet))),
      scoreTxt_(ui::Label(object(), "Score", {560, 134, 226, 54}, {}, ui::kNumber.Sized(42).Right())),
      statusTxt_(
          ui::Label(object(), "Status", {560, 198, 226, 38}, {}, ui::kNumber.Sized(26).Painted(ui::kGold).Right())),
      rank_(ui::Art(object(), "Rank", {806, 132, 104, 104})),
      medal_(ui::Art(object(), "Medal", {730, 82, 56, 56})),
      icon_(ui::Art(object(), "Reward", {798, 22, 120, 96})),
      emblem_(object(), "Emblem", {800, 12, 116, 116}),
      emblemUpdateButton_(emblem_.root.Add<Button>().OnTap(*this, &CourseCell::EmblemUpdate)),
      lockObj_(AddLock(object())) {
  ui::Art(object(), "CostBox", {674, 30, 36, 36}, "Ui/BlueBox");
}

void CourseCell::UpdateContent(const CourseItemData& item) {
  difficult_ = item.MedleyDifficult;
  backGround_.style = IsSelected() ? ui::look::kSelected : ui::look::kPlain;
  band_.style.fill = BandColor(item);
  medlayName_.TextChangeAuto(item.MedleyName);
  jackets_.Show(item.songs);
  lockObj_.SetActive(item.IsLocked());
  ShowRules(item);
  ShowRecord(item);
  ShowAward(item);
}

void CourseCell::ShowRules(const CourseItemData& item) {
  costTxt_.SetText(fmt::format("x{}", item.Cost));
  if (item.kind == Kind::Medley) return rules_.SetText(fmt::format("Gauge Lv.{}", item.medley.gaugeLevel));
  // A random course has no fixed life: the value is handed over separately when the course starts,
  // so dashes stand in for it here.
  rules_.SetText(item.kind == Kind::Random ? "LIFE ----"
                                           : fmt::format("LIFE {}    GOLD {}以下", item.dan.life, item.dan.goldLife));
}

void CourseCell::ShowRecord(const CourseItemData& item) {
  // A score of 0 counts as no record and is shown as dimmed zeros.
  scoreTxt_.SetText(item.Score == 0 ? "000,000" : FormatNumber(item.Score, "N0"));
  scoreTxt_.SetPaint(item.Score == 0 ? ui::kQuiet : ui::kText);
  statusTxt_.SetText(item.StatusText());
  rank_.SetSprite(RankImage::GetRankImage(item.GetRank()));
  medal_.SetSprite(item.Status == Medal::Clear ? "MedalImages/Clear" : MedalImage::GetMedalImage(item.Status));
}

void CourseCell::ShowAward(const CourseItemData& item) {
  icon_.SetSprite(item.RewardIcon());
  // The button sits on the emblem's root, so hiding the root for the other kinds takes the button
  // away as well.
  emblem_.root.SetActive(item.kind == Kind::Dan);
  if (item.kind != Kind::Dan) return;
  // Relies on the order of Medal: anything above None is cleared, and anything above Clear is
  // gold.
  const bool cleared = item.Status > Medal::None;
  emblem_.Show(item.MedleyDifficult,
               {.IsClear = cleared, .IsGoldClear = item.Status > Medal::Clear, .IsFrame = false, .IsGoldFrame = false});
  for (Image* layer : {&emblem_.emblemBack, &emblem_.emblemFrame, &emblem_.emblemNumber}) {
    // White has to be set again for cleared courses, because the cell may have been greyed by an
    // earlier item.
    layer->color = cleared ? kWhite : Color{0.5f, 0.5f, 0.5f};
  }
  emblemUpdateButton_.enabled = cleared;
}

void CourseCell::EmblemUpdate() {
  // The second argument tells the window whether this emblem is the one being worn. The olvex::
  // prefix is needed because inside this class the plain name means the method.
  AddEmblemWindow().WindowInitialized(difficult_, olvex::EmblemUpdate::WornDan() == difficult_);
}

}  // namespace olvex
