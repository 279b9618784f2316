/*
 * Builds the canvas side of the play screen and returns references to the parts that change during
 * play. AddEightHud makes two roots: one ordered by kHudOverLanes for the combo and grade words,
 * and one for the header, info window, rewind button and screen glow. Small helpers fill the
 * second root, and AddEightHud then finds some of their children by name, so the names used on
 * both sides must stay in step.
 */
#include "Eight/Play/EightHud.h"

#include <cmath>

#include "Common/Ui/Buttons.h"
#include "Eight/Play/RoomyLabel.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Platform/Window/tBleed.h"

namespace olvex {
namespace {

// Shared by the button's plate and its cover, so that the two coincide exactly.
constexpr Rect kRewind{1606, 770, 290, 280};

// Takes x and y as the middle of the box, by centring the size on an empty rect there.
Rect Around(float x, float y, float width, float height) { return Rect{x, y, 0, 0}.Centred(width, height); }

/// The notes come out from under it.
Object& Header(Object& hud, std::string_view levelLabel) {
  Object& header = hud.AddChild("Header", {0, 0, kCanvas.w, 128});
  ui::Ground(header, ui::kInk);
  // Starts at 126 and is 2 high, so it ends on the header's lower edge at 128.
  ui::Rule(header, {0, 126, kCanvas.w, 2}).object().Add<tBleed>();
  ui::Label(header, "Mode", {140, 24, 360, 50}, "BRENVOLD", ui::kHeading);
  ui::Label(header, "Level", {142, 74, 360, 36}, levelLabel, ui::kStrong.Sized(26).Painted(ui::kGreen));
  ui::Label(header, "PhaseCaption", {660, 44, 170, 50}, "PHASE", ui::kEyebrow.Sized(28).Right());
  ui::Label(header, "LifeCaption", {1560, 44, 160, 50}, "LIFE", ui::kEyebrow.Sized(28).Right());
  return header;
}

Animator& InfoWindow(Object& hud) {
  Object& window = ui::Panel(hud, "InfoWindow", {24, 190, 372, 260});
  RoomyLabel(window, "Main", {20, 16, 332, 60}, ui::kStrong.Sized(34).Painted(ui::kGreen).Centred(),
             Caption("Spot the anomaly"));
  ui::Rule(window, {20, 84, 332, 2});
  RoomyLabel(window, "Sub", {16, 98, 340, 146}, ui::kBody.Sized(25).Centred(),
             Caption("This first phase is normal.\nLook and listen closely:\nrewind if anything changes."));
  // It folds shut and opens again, and its texts change while it is shut.
  const auto pose = [&window](float t) { window.scale.y = std::abs(1 - 2 * t); };
  // The height factor is 1 at t = 0, 0 at t = 0.5 and 1 again at t = 1. Over 0.2 seconds the
  // window is therefore shut at 0.1, the same delay DelayedInfoTextChange gives its texts; change
  // the two together.
  return window.Add<Animator>().Define({.name = "WindowChange", .seconds = 0.2f, .pose = pose});
}

Button& RewindButton(Object& hud) {
  Object& plate = ui::Panel(hud, "Rewind", kRewind, ui::look::Edged(ui::look::kSelected, ui::kGreen));
  ui::Art(plate, "Image", {75, 22, 140, 140}, "Eight/Rewind").color = ui::kGreen;
  ui::Label(plate, "Text", {10, 166, 270, 52}, "REWIND", ui::kHeading.Centred());
  // Starts empty; EightIhenManager writes the text when it is constructed.
  ui::Label(plate, "Hint", {8, 220, 274, 40}, {}, ui::kStrong.Sized(22).Centred());
  return plate.Add<Button>();
}

Object& RewindCover(Object& hud) {
  Object& cover = ui::Panel(hud, "RetryBlock", kRewind, {Outline::Cut, ui::kInk.WithAlpha(0.75f), ui::kLine, 3});
  cover.Add<Blocker>();
  return cover;
}

/// A glow from the screen's sides, which leaves the lanes clear. The verdict's title keeps its colour.
Animator& VerdictFrame(Object& frame, Text& title) {
  constexpr float kWidth = 340;
  // Hidden until a verdict plays, and both poses end at alpha 0 as well.
  frame.alpha = 0;
  const Color faded = kWhite.WithAlpha(0);
  Shape& left = ui::Box(frame, "Left", {0, 0, kWidth, kCanvas.h}, Paint::Across({kWhite, faded}));
  Shape& right = ui::Box(frame, "Right", {kCanvas.w - kWidth, 0, kWidth, kCanvas.h}, Paint::Across({faded, kWhite}));
  // The poses outlive this call, so they refer to the scene's own objects but hold the colour by
  // value, since it is a parameter of the lambda.
  const auto flash = [&](const char* name, Color color) {
    return Animator::State{.name = name, .seconds = 0.9f, .pose = [&frame, &left, &right, &title, color](float t) {
                             title.SetPaint(color);
                             left.color = right.color = color;
                             frame.alpha = 0.8f * (1 - t);
                           }};
  };
  // The game manager triggers these states by name.
  return frame.Add<Animator>().Define(flash("clear", ui::kGreen)).Define(flash("damage", ui::kRed));
}

}  // namespace

EightHud AddEightHud(Scene& scene, std::string_view levelLabel) {
  Object& underNotes = scene.Canvas().AddChild("Feedback");
  underNotes.order = DrawOrder::kHudOverLanes;
  ui::Label(underNotes, "Caption", Around(960, 380, 300, 36), "COMBO", ui::kEyebrow.Sized(28).Spaced(0.3f).Centred());

  Object& hud = scene.Canvas().AddChild("EightHud");
  // Added ahead of the header and panels but filled last, because VerdictFrame needs the info
  // window's title.
  Object& glow = hud.AddChild("DamageFlame");
  Object& header = Header(hud, levelLabel);
  Animator& info = InfoWindow(hud);
  Text& infoTitle = *info.object().Find("Main")->Get<Text>();
  Button& rewind = RewindButton(hud);
  const TextStyle number = ui::kNumber.Sized(76).Spilling();
  // The initialisers run from top to bottom, so the cover is added to the HUD after the button it
  // lies on. The references hold only as long as the scene's objects do.
  return {
      .phaseText = header.AddChild("Phase", Around(975, 64, 260, 100)).Add<TextChange>(number.Centred(), 1.3f),
      .lifeCount = ui::Label(header, "Life", {1730, 14, 160, 100}, {}, number.Right().Painted(ui::kCyan)),
      .comboTxt = underNotes.AddChild("Combo", Around(960, 465, 600, 150))
                      .Add<TextChange>(number.Sized(120).Painted(ui::kGold).Centred(), 1.15f),
      .judgeTxt = {&underNotes.AddChild("Judge", Around(960, 660, 320, 80)).Add<EightJudgeTxt>(),
                   &hud.AddChild("SideJudge", Around(160, 960, 240, 60)).Add<EightJudgeTxt>()},
      .flTxt = underNotes.AddChild("FastLate", Around(960, 585, 200, 50)).Add<JudgeTxt>("Play/Timing", 2, 1.25f),
      .infoWindow = info,
      .infoTextMain = infoTitle,
      .infoTextSub = *info.object().Find("Sub")->Get<Text>(),
      .rewind = rewind,
      .retryImage = *rewind.object().Find("Image"),
      .hint = *rewind.object().Find("Hint")->Get<Text>(),
      .retryBlock = RewindCover(hud),
      .damageFlame = VerdictFrame(glow, infoTitle),
  };
}

}  // namespace olvex
