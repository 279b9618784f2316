/*
 * Builds the staged scene and drives it along a ten-second timeline. Each frame `Staging` advances
 * its clock, brings the jacket forward and fires the cues that have fallen due, which call
 * `Dromel` for the glitches and change the line of text. The last cue starts the play by itself;
 * the two buttons reach the same endings early through `End`.
 */
#include "Common/Ui/Kit.h"
#include "SongSelect/Special/Dromel.h"

namespace olvex {
namespace {

/// Gives the stage its cues: what is said, how badly the picture breaks up, and the end.
class Staging final : public Component {
 public:
  Staging(Dromel& dromel, Object& jacket, Text& line) : dromel_(dromel), jacket_(jacket), line_(line) {}

  /// Cuts the stage short with `ending`.
  void End(void (Dromel::*ending)()) {
    // Without this `Update` would go on, and later cues would bring the glitch back or ask for the
    // play again.
    enabled = false;
    jacket_.alpha = 1;
    (dromel_.*ending)();
  }

 private:
  struct Cue {
    float seconds;
    void (Dromel::*handler)();
    std::optional<Caption> line;
  };

  static constexpr float kLength = 10;
  // Must stay sorted by time, since `Update` stops at the first cue that is not yet due.
  static constexpr std::array<Cue, 9> kCues{{
      {0, &Dromel::GlitchNo, Caption("Receiving an unknown signal...")},
      {2.0f, &Dromel::GlitchSmall, {}},
      {2.4f, &Dromel::GlitchNo, {}},
      {3.8f, &Dromel::GlitchMidium, Caption("This chart is not in the catalogue.")},
      {4.2f, &Dromel::GlitchNo, {}},
      {6.2f, &Dromel::GlitchSmall, Caption("It has seen you.")},
      {7.6f, &Dromel::GlitchMidium, {}},
      {8.8f, &Dromel::GlitchBig, {}},
      {kLength, &Dromel::FadeOut, {}},
  }};

  void Update() override {
    time_ += Time::Delta();
    // Starts at 0.15 and is opaque after 5.1 seconds, as 0.15 + 5.1 / 6 = 1.
    jacket_.alpha = std::min(0.15f + time_ / 6, 1.0f);
    // Grows evenly from 0.85 to 1.1 over the whole stage and then holds.
    jacket_.scale = Vec3(0.85f + 0.25f * std::min(time_ / kLength, 1.0f));
    // A slow frame may owe several cues: a step from 1.9 to 2.5 seconds fires those at 2.0 and
    // 2.4, in order. `next_` never goes back, so each fires once.
    for (; next_ < kCues.size() && kCues[next_].seconds <= time_; ++next_) {
      const Cue& cue = kCues[next_];
      // A cue without a line leaves the last one standing.
      if (cue.line) line_.SetText(*cue.line);
      (dromel_.*cue.handler)();
    }
  }

  Dromel& dromel_;
  Object& jacket_;
  Text& line_;
  float time_ = 0;
  size_t next_ = 0;
};

}  // namespace

void BuildDromelScene(Scene& scene) {
  ui::AddBackdrop(scene).ShowDimmed("SongDatas/Dromel/BackGround");
  Object& root = scene.Canvas().AddChild("Stage");
  Object& jacket = ui::Art(root, "Jacket", {480, 130, 960, 684}, "SongDatas/Dromel/Jacket").object();
  ui::Figure(jacket, "Edge", jacket.Area(), {Outline::Box, kClear, ui::kRed, 3});
  Text& line = ui::Label(root, "Line", {400, 880, 1120, 90}, {}, ui::kStrong.Sized(48).Centred().Shadowed());

  auto& dromel = root.Add<Dromel>(root.AddChild(tMusicPlayer::kObjectName, Rect{}).Add<tMusicPlayer>(), AddFade(scene));
  auto& staging = root.Add<Staging>(dromel, jacket, line);
  ui::GlyphButton(root, "Back", {32, 20, 98, 72}, "Back").OnTap(staging, &Staging::End, &Dromel::Back);
  ui::LinkButton(root, "Start", {1616, 956, 240, 80}, "Play", "START").OnTap(staging, &Staging::End, &Dromel::FadeOut);
}

}  // namespace olvex
