/*
 * Builds the HUD's objects at fixed canvas coordinates and binds them to PlayHud as its Refs.
 * Parts that a setting moves together hang under one holder, so PlayHud shifts the holder and the
 * parts keep the coordinates given here. The bar and circle gauges are children of the HUD, while
 * the edge gauge is added to the world beside the stage. All three are built every time, and
 * PlayHud chooses which one to show.
 */
#include "Common/Ui/Widgets.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/Hud/Banner.h"
#include "Game/GameScripts/Hud/PlayHud.h"

namespace olvex {
namespace {

constexpr TextStyle kLife{.font = Font::Display, .size = 44, .align = Align::Centre};

// Starts from an empty rectangle at the centre point: (960, 390, 300, 36) covers 810 to 1110
// across and 372 to 408 down.
Rect Around(float x, float y, float width, float height) { return Rect{x, y, 0, 0}.Centred(width, height); }

// The labels share one height, so both layouts answer alike to the height setting and differ only
// in x.
JudgeTxt& TimingLabel(Object& parent, const char* name, float x) {
  return parent.AddChild(name, Around(x, 590, 200, 50)).Add<JudgeTxt>("Play/Timing", 3, 1.25f);
}

// Both halves feed one HealthGauge, which therefore has two fills and two life numbers for a
// single life value.
HealthGauge& EdgeGauge(Object& world) {
  constexpr Vec2 kStrip{0.15f, 4.6f};
  Object& gauge = world.AddChild("EdgeGauge");
  gauge.order = DrawOrder::kStage;
  HealthGauge::Refs parts;
  for (const float side : {-1.0f, 1.0f}) {
    // PlaceGauges recognises the left half by this name and puts any other on the right. It also
    // looks up "Life" in each half, so these names must not change on their own.
    Object& half = gauge.AddChild(side < 0 ? "Left" : "Right");
    half.AddChild("Trough", Vec3(0), kStrip).Add<Image>("Play/GaugeEdge").color = ui::kLine;
    Image& fill = half.AddChild("Fill", Vec3(0), kStrip).Add<Image>("Play/GaugeEdge");
    fill.fillMethod = FillMethod::FromBottom;
    parts.fills.push_back(&fill);
    // The side's sign puts the number 0.55 beyond the strip on the outer side: -0.55 on the left,
    // 0.55 on the right.
    parts.lifeCount.push_back(&half.AddSign("Life", {side * 0.55f, 0.6f, 0}, {130, 60}, 0.007f).Add<Text>(kLife));
  }
  return gauge.Add<HealthGauge>(parts);
}

HealthGauge& BarGauge(Object& hud) {
  Object& gauge = hud.AddChild("BarGauge", Around(960, 740, 384, 36));
  ui::Art(gauge, "Frame", gauge.Area(), "Play/GaugeBarFrame", Fit::Stretch).color = ui::kQuiet;
  // The inset of 8 on each side leaves a fill of 368 by 20 inside the 384 by 36 frame.
  return gauge.Add<HealthGauge>({
      .fills = {&ui::Art(gauge, "Fill", gauge.Area().Inset(8), "Play/GaugeBar", Fit::Stretch)},
      .lifeCount = {&ui::Label(gauge, "Life", {122, 38, 140, 44}, {}, kLife.Sized(36))},
  });
}

HealthGauge& CircleGauge(Object& hud) {
  Object& gauge = hud.AddChild("CircleGauge", Around(1790, 640, 190, 190));
  Image& back = ui::Art(gauge, "Disc", gauge.Area(), "Play/GaugeCircleBack");
  Image& ring = ui::Art(gauge, "Fill", gauge.Area(), "Play/GaugeCircle");
  ring.fillMethod = FillMethod::Clockwise;
  // This is the one gauge that also hands over its back picture. The inset of 34 leaves the number
  // 122 of the disc's 190 units.
  return gauge.Add<HealthGauge>({
      .fills = {&ring},
      .lifeCount = {&ui::Label(gauge, "Life", gauge.Area().Inset(34), {}, kLife.Sized(52))},
      .back = &back,
  });
}

}  // namespace

PlayHud& AddPlayHud(Scene& scene) {
  Object& hud = scene.Canvas().AddChild("PlayHud");
  Object& score = hud.AddChild("ScoreHolder");
  ui::Label(score, "Caption", {1598, 18, 300, 30}, "SCORE", ui::kEyebrow.Right());
  Object& combo = hud.AddChild("ComboHolder");
  ui::Label(combo, "Caption", Around(960, 390, 300, 36), "COMBO", ui::kEyebrow.Sized(28).Spaced(0.3f).Centred());
  Object& judge = hud.AddChild("JudgeHolder");
  Object& timingA = hud.AddChild("FastLateA");
  Object& timingB = hud.AddChild("FastLateB");

  // PlayHud's constructor applies the settings at once and walks the edge gauge's children, so
  // every part has to exist before it runs. The combo's five colours are indexed by grade, 0 to 4;
  // the last, white, is the one that the plain combo setting selects.
  return hud.Add<PlayHud>({
      .scoreObj = score,
      .comboObj = combo,
      .judgeObj = judge,
      .flObjA = timingA,
      .flObjB = timingB,
      .scoreTxt = ui::Label(score, "Score", {1538, 42, 360, 68}, {}, ui::kNumber.Sized(58).Right().Spilling()),
      .comboTxt = combo.AddChild("Combo", Around(960, 482, 600, 170))
                      .Add<TextChange>(ui::kNumber.Sized(140).Painted(kWhite).Centred().Spilling(), 1.15f,
                                       std::vector{ui::kGold, ui::kGold, ui::kGreen, ui::kBlue, kWhite}),
      .judgeTxt = judge.AddChild("Judge", Around(960, 665, 320, 80)).Add<JudgeTxt>("Play/Judge", 6, 1.25f),
      .flTxt = {&TimingLabel(timingA, "FastLate", 960), &TimingLabel(timingB, "FastLateLeft", 480),
                &TimingLabel(timingB, "FastLateRight", 1440)},
      .gauges = {&EdgeGauge(scene.World()), &BarGauge(hud), &CircleGauge(hud)},
      .fullCombo = AddBanner(hud, "FullCombo", "FULL COMBO", Paint::Across({ui::kGreen, ui::kCyan}), 2.5f),
      .allJust = AddBanner(hud, "AllJust", "ALL JUST", ui::kRainbow, 2.5f),
  });
}

}  // namespace olvex
