/*
 * Builds a scene's loading cover under its canvas: backdrop, logo, tip card, spinner and a hidden
 * download label, then two animations and a tap blocker. `tFade` receives references to the parts
 * it drives and triggers the animations by the names defined here.
 */
#include "Common/System/tFade.h"
#include "Common/Ui/Modal.h"
#include "Platform/Core/Ease.h"

namespace olvex {

tFade& AddFade(Scene& scene) {
  Object& root = scene.Canvas().AddChild("LoadingBg");
  root.order = ui::kFadeOrder;

  Object& cover = root.AddChild("Cover", kCanvas);
  ui::Ground(cover, Paint::Down({ui::kPanel, ui::kInk}));
  Object& emblem = ui::Art(cover, "Logo", {610, 290, 700, 255}, "Ui/Logo").object();
  Object& card = ui::Panel(cover, "Tip", {300, 690, 1320, 150}, ui::look::kPlain);
  ui::Pill(card, "Heading", {40, -22, 130, 44}, "TIPS", ui::kCyan);
  Text& tip = ui::Label(card, "TipText", card.Area().Inset(48, 26), {}, ui::kBody.Sized(30).Centred().Wrapped());
  ui::Spinner(cover, "Spinner", {1800, 970}, 90);
  Object& download = ui::Label(cover, "Download", {1100, 940, 630, 60}, Caption("Downloading song data..."),
                               ui::kStrong.Sized(28).Painted(ui::kCyan).Right())
                         .object();
  download.SetActive(false);

  // `covered` runs from 0 (gone) to 1 (full). At 0.5 the alpha is 0.5, the logo's scale 1.06 and
  // the card's offset 25; at 0 the whole cover is switched off.
  const auto pose = [&cover, &emblem, &card](float covered) {
    cover.SetActive(covered > 0);
    cover.alpha = covered;
    emblem.scale = Vec3(1.12f - 0.12f * covered);
    card.position.y = 50 * (1 - covered);
  };
  Animator& anim = root.Add<Animator>();
  // Named from the scene's side: `FadeIn` takes `covered` down to 0, `FadeOut` up to 1.
  anim.Define({.name = "FadeIn", .seconds = 0.4f, .pose = [pose](float t) { pose(1 - Ease::InOutCubic(t)); }});
  anim.Define({.name = "FadeOut", .seconds = 0.35f, .pose = [pose](float t) { pose(Ease::OutCubic(t)); }});

  // A sibling of the cover, not its child, so it can go on blocking while `pose` has the cover
  // switched off.
  Object& blocker = root.AddChild("TapBlocker");
  blocker.Add<Blocker>();
  return root.Add<tFade>({.anim = anim, .tipTxt = tip, .tapBlocker = blocker, .downloadObj = download});
}

}  // namespace olvex
