/*
 * Builds the lottery page and animates it with one function of time, Pose, which sets the moving
 * parts from t between 0 and 1. A pull grants the titles and triggers the three-second animation;
 * its end lets a tap open the reward window, from which the player can reset the machine, leave or
 * share. The reset has to undo what the pull changed on the page: the tap flag, the window, the
 * pose and the button.
 */
#include <cmath>

#include "Account/Gacha/GachaManager.h"
#include "Account/Profile/ProfileHeader.h"
#include "Account/ProfileScenes.h"
#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

constexpr int kPulls = 10;
constexpr Rect kMachine{110, 180, 576, 720};
constexpr Rect kTray{760, 148, 1096, 760};
constexpr Rect kSlots{808, 360, 1000, 420};

// Five to a row: pull 7 goes to row 1, column 2, counted from 0.
Rect SlotOf(int pull) { return kSlots.Row(pull / 5, 2).Column(pull % 5, 5).Centred(160, 160); }

/// The machine, and the tray that its capsules fly to.
struct Lottery {
  Object& machine;
  Object& hint;
  std::array<Object*, kPulls> capsules{};

  /// The machine rattles throughout; after a wind-up the capsules leave its chute one by one.
  void Pose(float t) const {
    constexpr float kWindUp = 0.25f;
    constexpr float kFlight = 0.2f;
    const Vec2 chute{kMachine.Centre().x, kMachine.Bottom() - 80};
    // The swing shrinks with 1 - t, so the machine is upright again at the end.
    machine.rotation.z = 4 * std::sin(t * 90) * (1 - t);
    for (int pull = 0; pull < kPulls; ++pull) {
      // Starts are spread evenly over what remains after the wind-up and one flight: pull 0 leaves
      // at 0.25 and pull 9 at 0.8, which lands the last one at 1.
      const float start = kWindUp + (1 - kWindUp - kFlight) * pull / (kPulls - 1);
      const float flown = std::clamp((t - start) / kFlight, 0.0f, 1.0f);
      const float left = 1 - Ease::OutCubic(flown);
      Object& capsule = *capsules[pull];
      capsule.SetActive(flown > 0);
      // An offset from the capsule's own slot, where it was laid out. With `left` at 1 it puts the
      // capsule at the chute, with 0 in the slot; halfway, the second term lifts it 900 * 0.25 =
      // 225 above the straight line, as y grows downwards.
      capsule.position = Vec3((chute - capsule.rect.Centre()) * left - Vec2(0, 900 * left * (1 - left)), 0);
      capsule.rotation.z = -540 * left;
      capsule.scale = Vec3(1 - 0.6f * left);
    }
    hint.SetActive(t == 1);
  }
};

Lottery BuildLottery(Object& root) {
  ui::Hexagon(root, "Halo", kMachine.Centre(), 760, ui::kMagenta.WithAlpha(0.1f), ui::kMagenta.WithAlpha(0.5f), 3);
  Object& tray = ui::Panel(root, "Tray", kTray);
  ui::Label(tray, "Heading", {40, 36, kTray.w - 80, 84}, Caption("A free ten-pull!"),
            ui::kStrong.Sized(64).Painted(ui::kRainbow).Centred());
  ui::Label(tray, "Odds", {40, 120, kTray.w - 80, 44}, Caption("The odds have never been better."),
            ui::kNote.Sized(28).Centred());
  Lottery lottery{
      .machine = ui::Art(root, "Machine", kMachine, "Gacha/Machine").object(),
      .hint = ui::Label(tray, "TapToOpen", {40, 660, kTray.w - 80, 70}, Caption("Tap to open them"),
                        ui::kStrong.Sized(40).Painted(ui::kGold).Centred())
                  .object(),
  };
  for (int pull = 0; pull < kPulls; ++pull) {
    Object& slot = ui::Hexagon(root, "Slot", SlotOf(pull).Centre(), 150, ui::kInk, ui::kLine).object();
    ui::Glyph(slot, slot.Area().Centred(52, 52), "Question", ui::kLine);
  }
  for (int pull = 0; pull < kPulls; ++pull) {
    lottery.capsules[pull] = &ui::Art(root, fmt::format("Capsule {}", pull), SlotOf(pull), "Gacha/Capsule").object();
  }
  lottery.Pose(0);
  return lottery;
}

ui::Modal& BuildReward(Object& root) {
  ui::Modal& window = ui::Window(root, "Reward", {1200, 820});
  Object& body = window.Body();
  ui::Label(body, "Heading", {0, 0, body.rect.w, 100}, "JACKPOT!",
            ui::kHeading.Sized(88).Painted(ui::kRainbow).Centred());
  for (int pull = 0; pull < kPulls; ++pull) {
    ui::Art(body, "Capsule", Rect{36, 122, body.rect.w - 72, 92}.Column(pull, kPulls), "Gacha/Capsule");
  }
  ui::Label(body, "Caption", {0, 236, body.rect.w, 50}, Caption("You have won two titles!"),
            ui::kStrong.Sized(36).Centred());
  for (int i = 0; i < std::ssize(GachaManager::kPrizes); ++i) {
    // Read from the same array that Gacha saves from, so the window shows the titles that a pull
    // grants.
    TitlePlate(body, fmt::format("Prize {}", i), {196, 312.0f + 100 * i, 720, 80}).Show(GachaManager::kPrizes[i]);
  }
  ui::Label(body, "Joke", {0, 516, body.rect.w, 80}, Caption("So has everybody else. Happy April Fools' Day!"),
            ui::kNote.Sized(28).Centred());
  return window;
}

}  // namespace

void BuildGachaScene(Scene& scene) {
  ui::Page page(scene, "GACHA", Caption("Try your luck"));
  AddUserTab(page);
  const Lottery lottery = BuildLottery(page.root);
  ui::Modal& reward = BuildReward(page.root);
  Animator& animator = page.root.Add<Animator>();
  auto& gacha = page.root.Add<GachaManager>({.gachaAnim = animator, .rewards = {&reward.object()}});
  page.back.OnTap(gacha, &GachaManager::RetrunTitle);

  Button& pull = ui::PrimaryButton(page.root, "Pull", ui::kPrimaryAction, Caption("PULL x10"));
  // Disables the button so that a second pull can't start during the animation; "Pull again"
  // enables it once more.
  pull.OnTap(gacha, &GachaManager::Gacha).OnTap(pull, &Button::SetInteractable, false);
  // The name must match the trigger that Gacha sets. The closure copies `lottery`, a local that
  // ends with this function, while the objects it refers to belong to the scene.
  animator.Define({.name = "Gacha",
                   .seconds = 3,
                   .pose = [lottery](float t) { lottery.Pose(t); },
                   .onEnd = [&gacha] { gacha.isTapReady = true; }});

  const Rect buttons{0, reward.Body().rect.h - 96, reward.Body().rect.w, 96};
  // The flag is cleared first, since a tap while it is set would open the reward again.
  ui::TextButton(reward.Body(), "Again", buttons.Column(0, 3, 20), Caption("Pull again")).OnTap([&, lottery] {
    gacha.isTapReady = false;
    reward.Close();
    lottery.Pose(0);
    pull.SetInteractable(true);
  });
  ui::TextButton(reward.Body(), "ToTitle", buttons.Column(1, 3, 20), Caption("Back to the title"))
      .OnTap(gacha, &GachaManager::RetrunTitle);
  ui::PrimaryButton(reward.Body(), "Share", buttons.Column(2, 3, 20), Caption("SHARE"))
      .OnTap(gacha, &GachaManager::TweetButtonOnClick);
}

}  // namespace olvex
