/*
 * Lays out the boss select screen and wires its parts together. The list of cards is built first,
 * then the partner panel, the buttons and the layer shown once a boss is chosen. VssMain receives
 * the list and that layer, and VssInput receives VssMain. Most buttons carry no callback here:
 * they are marked as hit areas, and VssInput acts on their object names.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Cells.h"
#include "Common/Ui/Kit.h"
#include "SongSelect/Boss/VssCell.h"

namespace olvex {
namespace {

constexpr Rect kPile{0, 113, 1396, 967};

VssScrollView& AddPile(Object& parent) {
  // Four cards span the list, and the selected one rests a quarter of the way along it.
  const SnappingList::Layout layout{
      .cell = VssCell::kSize.Size(), .gap = kPile.w / 4 - VssCell::kSize.w, .anchor = 0.25f, .horizontal = true};
  // The gap is negative: 1396 / 4 - 1060 = -711. Neighbouring cards therefore start 349 apart and
  // overlap, which the pile effect in VssCell relies on.
  auto& pile = ui::List<VssItemData>(parent, "Bosses", kPile, layout, ui::CellOf<VssCell>);
  ui::GlyphButton(parent, "Previous", {32, 536, 88, 120}, "Left").OnTap(pile, &VssScrollView::SelectPrevCell);
  ui::GlyphButton(parent, "Next", {1284, 536, 88, 120}, "Right").OnTap(pile, &VssScrollView::SelectNextCell);
  return pile;
}

/// Makes the chosen boss loom out of the dark.
Animator& AddLooming(Object& decide, Image& boss) {
  return decide.Add<Animator>().Define({.name = "Sample", .seconds = 0.6f, .pose = [&decide, &boss](float t) {
                                          // Alpha starts at 0.1 and is full by t = 0.225, while
                                          // the boss goes on growing from 0.6 to full size until t
                                          // = 1.
                                          decide.alpha = std::min(4 * t + 0.1f, 1.0f);
                                          boss.object().scale = Vec3(0.6f + 0.4f * Ease::OutCubic(t));
                                        }});
}

}  // namespace

void BuildVSSelectScene(Scene& scene) {
  ui::Page page(scene, "VS BOSS", Caption("Choose the boss that your plays will damage"));
  AddProfileHeader(page);
  VssScrollView& pile = AddPile(page.root);

  Object& partner = ui::Panel(page.root, "Partner", {1396, 148, 460, 660});
  ui::Label(partner, "Caption", {28, 20, 404, 40}, Caption("YOUR PARTNER"), ui::kEyebrow);
  Image& portrait = ui::Art(partner, "PertnerChara", {40, 68, 380, 380});
  // The name "PertnerEnter" is what VssInput::Tap compares against, as are "Help", "Enter" and
  // "Menu" below. Renaming one here without the other leaves the button dead.
  ui::HitArea(ui::TextButton(partner, "PertnerEnter", {28, 464, 404, 76}, Caption("TAKE THIS BOSS")));
  Button& partners = ui::TextButton(partner, "Partners", {28, 556, 404, 76}, Caption("ALL PARTNERS"));
  ui::HitArea(ui::LinkButton(page.root, "Help", {1396, 830, 460, 80}, "Question", Caption("HELP")));
  ui::HitArea(ui::PrimaryButton(page.root, "Enter", ui::kPrimaryAction, Caption("BATTLE")));
  ui::HitArea(page.back).name = "Menu";

  Object& decide = ui::TapBlocker(page.root, "Decide");
  ui::Ground(decide, ui::kInk.WithAlpha(0.92f));
  Image& sample = ui::Art(decide, "SampleBoss", {600, 110, 720, 720});
  ui::Label(decide, "Text", {0, 850, kCanvas.w, 110}, Caption("THE BATTLE IS ON"),
            ui::kHeading.Sized(72).Painted(ui::kOrange).Centred());

  // VssCell's constructor finds VssMain by this object name and dereferences the result at once,
  // so no cell may be built before this object exists.
  auto& main = page.root.AddChild(VssMain::kObjectName, Rect{})
                   .Add<VssMain>({
                       .scrollView = pile,
                       .decide = decide,
                       .sampleAnimator = AddLooming(decide, sample),
                       .sampleBoss = sample,
                       .fade = page.fade,
                   });
  auto& input = main.object().Add<VssInput>({
      .vSSelectManager = main,
      .pertnerChara = portrait.object().Add<PertnerChara>(portrait),
      .sceneChangeCamera = scene.MainCamera().object().Add<SceneChangeCamera>(false),
      .fade = page.fade,
  });
  partners.OnTap(input, &VssInput::PertnerEnter);
}

}  // namespace olvex
