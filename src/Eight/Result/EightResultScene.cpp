/*
 * Lays out the result screen: a summary on the left, the grid of phases on the right, and the
 * buttons below. The outcome and the number of phases passed are read here straight from the
 * controller's static fields. Life, level, rank and medal are created blank and passed to the
 * controller, which fills them. The controller has to exist before the buttons, as their taps are
 * bound to it.
 */
#include <algorithm>

#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "Eight/EightScenes.h"
#include "Eight/Result/EightResultController.h"

namespace olvex {
namespace {

// Begins 24 to the right of the summary, which ends at 64 + 576 = 640, and shares its top and
// height.
constexpr Rect kPhases{664, 160, 1192, 744};

Object& Summary(Object& parent) {
  const auto& phases = EightResultController::eightInfos;
  const bool isClear = EightResultController::isClear;
  Object& panel = ui::Panel(parent, "Summary", {64, 160, 576, 744});
  ui::Label(panel, "Mode", {40, 26, 280, 32}, "BRENVOLD", ui::kEyebrow);
  ui::Pill(panel, "Outcome", {336, 52, 204, 52}, isClear ? "COMPLETE" : "GAME OVER",
           isClear ? ui::kGreen : ui::kMagenta);
  ui::Rule(panel, {40, 140, 496, 2});
  ui::Label(panel, "LifeCaption", {40, 482, 496, 32}, "LIFE", ui::kEyebrow.Centred());
  ui::Rule(panel, {40, 646, 496, 2});
  // Counts the rows whose phase was passed: two passed out of three gives "2 / 3", and no rows
  // give "0 / 0".
  ui::Stat(panel, "Passed", {40, 660, 496, 64}, Caption("PHASES PASSED"))
      .SetText(fmt::format("{} / {}", std::ranges::count(phases, true, &EightInfo::isClear), phases.size()));
  return panel;
}

}  // namespace

void BuildEightResultScene(Scene& scene) {
  ui::Page page(scene, "RESULT", Caption("What happened in each phase"));
  page.backdrop.image.SetSprite("Eight/Background");
  AddUserTab(page);
  Object& summary = Summary(page.root);
  Object& phases = ui::Panel(page.root, "Phases", kPhases, ui::look::kSunken);
  // The grid is built in any case; without rows it has nothing to show, and this note fills the
  // panel.
  if (EightResultController::eightInfos.empty()) {
    ui::EmptyNote(phases, "Empty", phases.Area(), "Note", Caption("No phase has been played."));
  }

  auto& result = page.root.Add<EightResultController>({
      .fade = page.fade,
      .gridView = AddIhenGrid(phases, phases.Area().Inset(6, 4), 3, EightIhenCell::Use::Result),
      .lifeScore = ui::Label(summary, "Life", {40, 512, 496, 120}, {}, ui::kNumber.Sized(108).Centred()),
      .difficultyText = ui::Label(summary, "Level", {40, 58, 280, 64}, {}, ui::kStrong.Sized(48)),
      .rankImage = ui::Art(summary, "Rank", {133, 158, 310, 310}),
      .medalImage = ui::Art(summary, "Medal", {420, 350, 116, 116}),
      .clipboadObj = AddClipboardNotice(page.root),
  });
  page.back.OnTap(result, &EightResultController::Back);
  ui::PrimaryButton(page.root, "Next", ui::kPrimaryAction, Caption("NEXT")).OnTap(result, &EightResultController::Back);
  // Together with Share and the gap of 24 it is as wide as the summary: 276 + 24 + 276 = 576.
  ui::TextButton(page.root, "Copy", {64, 932, 276, 104}, Caption("COPY"))
      .OnTap(result, &EightResultController::Clipboad);
  ui::TextButton(page.root, "Share", {364, 932, 276, 104}, Caption("SHARE"))
      .OnTap(result, &EightResultController::Tweet);
}

}  // namespace olvex
