/*
 * Builds a banner from a band and words, and moves them by a component whose pose follows from its
 * age alone. The age only grows, so a banner sweeps in once.
 */
#include "Game/GameScripts/Hud/Banner.h"

#include <algorithm>

#include "Common/Ui/Widgets.h"
#include "Platform/Core/Ease.h"

namespace olvex {
namespace {

class BannerMotion : public Component {
 public:
  // Poses at age 0 straight away, so that the banner does not flash up fully open before its first
  // update.
  BannerMotion(Object& band, Object& words, float seconds) : band_(band), words_(words), seconds_(seconds) { Pose(); }

 private:
  void Update() override {
    age_ += Time::Delta();
    Pose();
  }

  void Pose() const {
    constexpr float kSweep = 0.3f;
    // The sweep is quick at first: halfway, at 0.15 seconds, this is 0.875, so the words are 52.5
    // from their place.
    const float in = Ease::OutCubic(std::min(age_ / kSweep, 1.0f));
    band_.scale.y = in;
    words_.position.x = 420 * (1 - in);
    // The upper limit keeps a timed banner from being more opaque than its sweep allows. With 2
    // seconds given, the alpha at 1.85 is 0.15 / 0.3 = 0.5; with 0 the banner stays.
    object().alpha = seconds_ > 0 ? std::clamp((seconds_ - age_) / kSweep, 0.0f, in) : in;
  }

  Object& band_;
  Object& words_;
  float seconds_;
  float age_ = 0;
};

}  // namespace

Object& AddBanner(Object& parent, std::string name, const char* words, Paint paint, float seconds) {
  constexpr Rect kBand{0, 380, kCanvas.w, 220};
  Object& banner = parent.AddChild(std::move(name), kCanvas);
  banner.order = Scene::kCanvasOrder + 1;
  banner.SetActive(false);
  Object& band = ui::Box(banner, "Band", kBand, ui::kInk.WithAlpha(0.92f)).object();
  ui::Box(band, "Top", {0, 0, kBand.w, 4}, paint);
  ui::Box(band, "Bottom", {0, kBand.h - 4, kBand.w, 4}, paint);
  Text& label = ui::Label(banner, "Text", kBand, words, ui::kHeading.Sized(132).Spaced(0.12f).Centred().Painted(paint));
  banner.Add<BannerMotion>(band, label.object(), seconds);
  return banner;
}

Object& AddGameOverCover(Object& parent) {
  Object& cover = parent.AddChild("GameOver", kCanvas);
  ui::Ground(cover, ui::kInk.WithAlpha(0.7f));
  // Active inside an inactive cover, the banner waits and starts its sweep when the cover is
  // shown.
  AddBanner(cover, "Banner", "GAME OVER", Paint::Across({ui::kMagenta, ui::kRed})).SetActive(true);
  cover.SetActive(false);
  return cover;
}

}  // namespace olvex
