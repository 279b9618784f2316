/*
 * Builds the objects with which a play stages its background anomalies and hands out references to
 * them. All hang under one parent, ordered just in front of the backdrop. The walker is switched
 * off as it is built, and its own animation turns it on; nothing here hides the others. Texts that
 * are to change start empty and are fetched by name once their panel stands.
 */
#include <cmath>

#include "Common/Ui/Widgets.h"
#include "Eight/Play/EightIhenManager.h"
#include "Eight/Play/RoomyLabel.h"

namespace olvex {
namespace {

Object& DebugWindow(Object& parent) {
  Object& window = ui::Panel(parent, "DebugWindow", {1530, 170, 362, 300}, {Outline::Box, ui::kInk, ui::kSilver});
  ui::Box(window, "TitleBar", {0, 0, 362, 48}, ui::kSilver);
  ui::Label(window, "Title", {14, 0, 280, 48}, "debug.log", ui::kStrong.Sized(24).Painted(ui::kInk));
  ui::Glyph(window, {320, 10, 28, 28}, "Close", ui::kInk);
  const TextStyle log = ui::kBody.Sized(26).Painted(ui::kGreen).FromTop().Spilling();
  RoomyLabel(window, "Keys", {18, 68, 130, 120}, log.Painted(ui::kQuiet), "ihen\nphase\ngauge");
  // Starts level with the keys and in their size, so that three lines written here stand beside
  // ihen, phase and gauge.
  RoomyLabel(window, "Line", {150, 68, 200, 120}, log);
  RoomyLabel(window, "Warning", {18, 200, 330, 80}, log.Sized(22).Painted(ui::kGold),
             "WARN: player is watching\nWARN: close this window");
  return window;
}

/// It hangs in a frame whose y runs upwards, placed so that it comes to rest at the right of the field.
Object& Commentator(Object& parent) {
  Object& frame = parent.AddChild("CommentatorFrame", {2196, 376, 0, 0});
  // Turns the frame's y upwards. The figure's own flip below cancels it for the picture and the
  // text, which stay upright.
  frame.scale.y = -1;
  Object& figure = frame.AddChild("Commentator", Rect{}.Centred(364, 400));
  figure.scale.y = -1;
  ui::Art(figure, "Figure", {32, 50, 300, 300}, "Eight/Commentator");
  Object& bubble = ui::Panel(figure, "Bubble", {0, 350, 364, 72}, {Outline::Rounded, ui::kText, ui::kCyan, 4, 30});
  RoomyLabel(bubble, "Line", bubble.Area().Inset(16, 0), ui::kStrong.Sized(26).Painted(ui::kInk).Centred());
  return figure;
}

/// The station attendant walks across the screen, behind the lanes.
Animator& Patrol(Object& parent) {
  constexpr float kSize = 300;
  Object& walker = ui::Art(parent, "Selvik", {kCanvas.w, 470, kSize, kSize}, "Eight/Selvik").object();
  walker.SetActive(false);
  const auto pose = [&walker](float t) {
    // Six turns of the sine make twelve hops in the 4 seconds. At t = 1/24 the angle is 90
    // degrees: the walker is 18 off its line and tilted by 5.
    const float step = std::sin(glm::radians(360 * 6 * t));
    walker.SetActive(t < 1);
    // It covers the canvas plus its own width, so it starts just beyond the right edge and ends
    // wholly beyond the left.
    walker.position = {-(kCanvas.w + kSize) * t, -18 * std::abs(step), 0};
    walker.rotation.z = 5 * step;
  };
  // The animator sits on an object of its own, because the pose switches the walker itself off at
  // the end.
  return parent.AddChild("Patrol").Add<Animator>().Define({.name = "Selvik", .seconds = 4, .pose = pose});
}

}  // namespace

IhenProps AddIhenProps(Scene& scene) {
  Object& behind = scene.Canvas().AddChild("IhenProps");
  behind.order = ui::kBackdropOrder + 1;
  Image& eyes = ui::Art(behind, "BackgroundIhen", kCanvas, "Eight/BackgroundIhen", Fit::Cover);
  Image& rain = ui::Art(behind, "Torrentel", kCanvas, "Eight/Torrentel", Fit::Cover);
  rain.color = {0.5f, 0.5f, 0.5f};
  Image& doodle = ui::Art(behind, "Illustration", {24, 520, 300, 300}, "Eight/Illustration");
  Object& window = DebugWindow(behind);
  Object& commentator = Commentator(behind);
  return {
      .backGorundIhen = eyes,
      .backGorundTorrentel = rain,
      .homeIllustya = doodle,
      .debugWindow = window,
      .debugLine = *window.Find("Line")->Get<Text>(),
      .yukkuri = commentator,
      .yukkuriText = *commentator.Find("Line")->Get<Text>(),
      .selvikAnim = Patrol(behind),
  };
}

}  // namespace olvex
