/*
 * Lays out the limit-break screen and hands its widgets to the component that fills them. The
 * columns are built with fixed captions and blank scores, then passed by reference in one Refs
 * value, so they must exist before the component does. Help and Back are wired last because they
 * need the component as their target; the ranking, start and offset buttons get their handlers
 * when it starts.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/LimitBreak/tLbJucgeBetaTest.h"

namespace olvex {
namespace {

tLbJucgeBetaTest::Column AddColumn(Object& parent, int index) {
  constexpr float kLeft = 32;
  constexpr float kWidth = 517;
  // Two gaps of 24 leave (1792 - 48) / 3, about 581 for each column, which is kWidth plus a margin
  // of 32 on both sides.
  const Rect slot = Rect{64, 236, 1792, 820}.Column(index, tLbJucgeBetaTest::kSongs, 24);
  Object& well = ui::Panel(parent, fmt::format("Slot {}", index), slot, ui::look::kSunken);
  ui::EmptyNote(well, "Empty", well.Area(), "Note", Caption("No song has been announced."));

  Object& root = ui::Panel(well, fmt::format("Song {}", index), well.Area(), {Outline::Cut, ui::kPanel, ui::kLine});
  // The empty note lies underneath in the well and stays the column's content until ShowChallenge
  // activates this panel.
  root.SetActive(false);
  ui::Label(root, "Best", {kLeft, 516, 150, 60}, "BEST", ui::kEyebrow);
  ui::Label(root, "Of", {426, 524, 28, 52}, "/", ui::kNumber.Sized(30).Painted(ui::kQuiet).Centred());
  return {
      .root = root,
      .card = ChartCard(root, {kLeft, 28}, kWidth, 296),
      .songScore = ui::Label(root, "Score", {190, 516, 230, 60}, {}, ui::kNumber.Sized(52).Right()),
      .songMaxScore = ui::Label(root, "MaxScore", {456, 524, 93, 52}, {}, ui::kNumber.Sized(30).Painted(ui::kQuiet)),
      .progress = ui::Bar(root, "Progress", {kLeft, 580, kWidth, 18}),
      .offset = ui::Stepper(root, "Offset", {kLeft, 618, kWidth, 72}, Caption("Timing")),
      .rankingButton = ui::TextButton(root, "Ranking", {kLeft, 710, 206, 86}, Caption("RANKING")),
      .startSongButton = ui::PrimaryButton(root, "Start", {254, 710, 295, 86}, "START"),
  };
}

}  // namespace

void BuildLbJudgeChallengeScene(Scene& scene) {
  ui::Page page(scene, "LIMIT BREAK", Caption("The judge challenge"));
  AddProfileHeader(page);
  Object& root = page.root;
  auto& screen = root.Add<tLbJucgeBetaTest>({
      .columns = {AddColumn(root, 0), AddColumn(root, 1), AddColumn(root, 2)},
      .seasonTitle = ui::Label(root, "Season", {64, 136, 780, 76}, {}, ui::kStrong.Sized(44).Painted(ui::kCyan)),
      .totalScore = ui::Stat(root, "Total", {900, 136, 300, 76}, "TOTAL"),
      .totalRanking = ui::LinkButton(root, "TotalRanking", {1275, 136, 469, 76}, "Crown", Caption("SEASON RANKING")),
      .cFade = page.fade,
  });
  ui::GlyphButton(root, "Help", {1760, 136, 96, 76}, "Question").OnTap(screen, &tLbJucgeBetaTest::JumpSite);
  page.back.OnTap(screen, &tLbJucgeBetaTest::BackMenu);
}

}  // namespace olvex
