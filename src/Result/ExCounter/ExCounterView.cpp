/*
 * Builds the EX counter's objects and joins them to a tExCounter, which then drives them. Assemble
 * does the shared work: it makes the charge button, the confirmation window, the lamps and the
 * sliding animator, hands them over as Refs, and wires the taps last because they need the
 * finished counter. AddExLamps and AddExCounter differ in the panel they pass in and in whether a
 * tMyPage comes with it.
 */
#include "Account/MyPage/tMyPage.h"
#include "Common/Ui/Kit.h"
#include "Result/ExCounter/tExCounter.h"

namespace olvex {
namespace {

/// Makes a lamp swell as it lights.
class Glint final : public Component {
 public:
  Glint() : animator_(object().Add<Animator>()) {
    animator_.Define({.name = "Light", .seconds = 0.35f, .pose = [this](float t) {
                        // The lamp starts at 1.7 times its size and shrinks to 1 as the eased
                        // value goes from 0 to 1.
                        object().scale = Vec3(1 + 0.7f * (1 - Ease::OutCubic(t)));
                      }});
  }

 private:
  void OnEnable() override { animator_.SetTrigger("Light"); }

  Animator& animator_;
};

std::array<Object*, tExCounter::MAX_EXCOUNT> Lamps(Object& parent, Rect rect) {
  constexpr float kCaptionWidth = 52;
  ui::Label(parent, "Caption", {rect.x, rect.y, kCaptionWidth, rect.h}, "EX", ui::kEyebrow);
  const Rect row{rect.x + kCaptionWidth, rect.y, rect.w - kCaptionWidth, rect.h};
  std::array<Object*, tExCounter::MAX_EXCOUNT> lights{};
  for (int i = 0; i < tExCounter::MAX_EXCOUNT; ++i) {
    const Vec2 centre = row.Column(i, tExCounter::MAX_EXCOUNT).Centre();
    // The socket has a clear fill and is never switched off here, so an unlit lamp still shows as
    // an outline at the same centre.
    ui::Hexagon(parent, "Socket", centre, rect.h, kClear, ui::kMagenta);
    lights[i] = &ui::Hexagon(parent, fmt::format("Lamp{}", i + 1), centre, rect.h, ui::kMagenta).object();
    lights[i]->SetActive(false);
    lights[i]->Add<Glint>();
  }
  return lights;
}

Animator& SlideIn(Object& panel) {
  // Halfway shown, the panel has alpha 0.5 and sits 12 units low; at 0 it is switched off. Both
  // clips keep their own copy of this lambda, because they run after SlideIn has returned.
  const auto pose = [&panel](float shown) {
    panel.SetActive(shown > 0);
    panel.alpha = shown;
    panel.position.y = 24 * (1 - shown);
  };
  // The animator sits on the parent because the pose switches the panel itself off, and it must
  // still be able to run to open it again. Despite its name, "isClose" is set to true by
  // tExCounter::Open and to false by Close.
  return panel.Parent()
      ->Add<Animator>()
      .Define({.name = "Open", .pose = [pose](float t) { pose(Ease::OutCubic(t)); }})
      .Define({.name = "Close", .pose = [pose](float t) { pose(1 - t); }})
      .DefineBool("isClose", "Open", "Close");
}

void OfferAdvert(ui::Modal& window, tMyPage& myPage) {
  myPage.tapBlockBlueBox = &window.object();
  ui::LinkButton(window.Body(), "ExAdButton", {60, 424, 832, 96}, "Play", Caption("Watch an advert for 3 boxes"))
      .OnTap(myPage, &tMyPage::AdShowExTrack);
}

/// Without `myPage` the window offers no advert.
tExCounter& Assemble(Object& panel, Rect lamps, tFade& fade, tMyPage* myPage) {
  Button& charge = ui::TextButton(panel, "ExCharge", {panel.rect.w - 212, panel.rect.h / 2 - 36, 200, 72},
                                  Caption("CHARGE"), ui::look::kDanger);
  charge.object().SetActive(false);

  // The advert needs 120 more units of height: its button starts at 424, just below CANCEL and OK,
  // which end at 304 + 96 = 400.
  ui::Modal& window =
      ui::Window(Scene::Instance().Canvas(), "BlueBoxCheck", {1040, myPage ? 700 : 580}, Caption("EX CHARGE"));
  Object& body = window.Body();
  ui::Label(body, "Text", {0, 0, body.rect.w, 110}, Caption("Spend 3 blue boxes to fill the EX charge?"),
            ui::kBody.Sized(34).Centred().Wrapped());
  Object& wallet = ui::Panel(body, "Wallet", {236, 130, 480, 120}, ui::look::kSunken);
  ui::Label(wallet, "Caption", {28, 0, 170, 120}, Caption("You have"), ui::kNote);
  ui::Art(wallet, "Box", {200, 20, 80, 80}, "Ui/BlueBox");
  Button& cancel = ui::TextButton(body, "ExCancel", {60, 304, 400, 96}, Caption("CANCEL"));
  Button& ok = ui::PrimaryButton(body, "ExOk", {492, 304, 400, 96}, "OK");

  auto& counter = panel.Parent()->Add<tExCounter>({
      .exCounters = Lamps(panel, lamps),
      .blueBoxCheck = window,
      .ok = ok.object(),
      .shortage = ui::Label(body, "Shortage", ok.object().rect, Caption("Not enough blue boxes"),
                            ui::kStrong.Sized(28).Painted(ui::kMagenta).Centred())
                      .object(),
      .count = ui::Label(wallet, "BlueBoxCount", {296, 0, 164, 120}, {}, ui::kNumber),
      .chargeObj = charge.object(),
      .sceneChangeCamera = fade,
      .animator = SlideIn(panel),
  });
  charge.OnTap(counter, &tExCounter::BlueBoxWindowOpen);
  cancel.OnTap(counter, &tExCounter::BlueBoxWindowClose);
  ok.OnTap(counter, &tExCounter::BlueBoxWindowOk);
  if (myPage) OfferAdvert(window, *myPage);
  return counter;
}

}  // namespace

// The charge button and the window are built here too, but the button stays hidden unless Open is
// called.
tExCounter& AddExLamps(Object& parent, Rect rect, tFade& fade) {
  Object& lamps = parent.AddChild("ExCounter", rect).AddChild("Lamps");
  return Assemble(lamps, lamps.Area(), fade, nullptr);
}

tExCounter& AddExCounter(Object& parent, Rect rect, tFade& fade, tMyPage& myPage) {
  Object& root = parent.AddChild("ExCounter", rect);
  Object& panel = ui::Panel(root, "Lamps", root.Area(), ui::look::Edged(ui::look::kPlain, ui::kMagenta));
  panel.SetActive(false);
  // On a panel 760 wide the lamps run from 28 to 528 and the charge button from 548 to 748, which
  // leaves 20 units between them.
  return Assemble(panel, {28, rect.h / 2 - 22, rect.w - 260, 44}, fade, &myPage);
}

}  // namespace olvex
