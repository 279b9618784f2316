/*
 * Plays a built-in advert over the whole canvas and reports whether it was watched to its end.
 * Load hands out an advert object, Show marks it as used and starts PlayAdvert, and the outcome
 * comes back through one callback. That callback gives the reward first, if it was earned, and
 * then reports the closing.
 */
#include "Common/Ui/RewardedAd.h"

#include "Common/Ui/Modal.h"
#include "Platform/Window/tBleed.h"

namespace olvex {
namespace {

constexpr float kAdvertSeconds = 5;

/// Calls `onEnd` once, with whether the advert was watched to its end.
void PlayAdvert(const std::function<void(bool)>& onEnd) {
  Object& root = ui::TapBlocker(Scene::Instance().Canvas(), "Advert");
  root.order = ui::kDialogOrder;
  root.SetActive(true);
  ui::Ground(root, ui::kInk);
  Object& picture = ui::Art(root, "Picture", kCanvas, "Menu/FreePlay", Fit::Cover).object();
  picture.Add<tBleed>();
  picture.alpha = 0.45f;
  ui::Art(root, "Logo", {460, 220, 1000, 364}, "Ui/Logo");
  ui::Label(root, "Slogan", {160, 620, 1600, 80}, Caption("Ten lanes. Four players. One beat."),
            ui::kHeading.Sized(56).Centred());
  ui::Pill(root, "Mark", {40, 36, 120, 48}, "AD");
  ui::Label(root, "Hint", {160, 890, 1600, 40}, Caption("Watch to the end to earn the reward."), ui::kBody.Centred());
  Shape& progress = ui::Bar(root, "Progress", {460, 950, 1000, 24});

  // The close button and the end of the animation both finish here. The advert is hidden before
  // `onEnd` runs, so the callbacks find it off the screen.
  const auto end = [&root, onEnd](bool watched) {
    root.SetActive(false);
    root.Destroy();
    onEnd(watched);
  };
  ui::GlyphButton(root, "CloseAdvert", {1790, 24, 98, 72}, "Close").OnTap([end] { end(false); });
  const auto pose = [&progress, &picture](float t) {
    progress.fillAmount = t;
    picture.scale = Vec3(1 + 0.1f * t);
  };
  root.Add<Animator>().Define({"Run", kAdvertSeconds, pose, [end] { end(true); }}).SetTrigger("Run");
}

}  // namespace

std::unique_ptr<RewardedAd> RewardedAd::Load(std::string_view unit) {
  return initialized_ && !unit.empty() ? std::make_unique<RewardedAd>() : nullptr;
}

void RewardedAd::Show(std::function<void()> onReward) {
  if (std::exchange(shown_, true)) {
    // The copy keeps the function alive if it destroys this advert, and the member with it.
    if (const auto failed = onFailedToShow) failed();
    return;
  }
  // The callbacks are copied in because this object may be gone before the advert ends. Setting
  // `onClosed` after this point doesn't affect the running advert.
  PlayAdvert([onReward = std::move(onReward), closed = onClosed](bool watched) {
    if (watched && onReward) onReward();
    if (closed) closed();
  });
}

}  // namespace olvex
