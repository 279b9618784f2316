/*
 * Builds the playing field in world space and aims the camera at it. Each lane is a parent object
 * squeezed in x, with its strips as children, so moving the lane moves its picture. The colliders
 * and gauges hang on the root instead. The returned EightField points to the parts that play will
 * change, which the scene's objects own.
 */
#include "Eight/Play/EightField.h"

#include "Common/Ui/Palette.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

constexpr float kWidth = EightField::kLaneWidth;
constexpr float kTop = 5.5f;
constexpr float kBottom = -1;

// Takes the lower and upper ends rather than a centre: -0.11 to 0.11 gives a strip 0.22 high
// around 0.
Object& Strip(Object& parent, std::string name, float x, float width, float from, float to, int order) {
  Object& strip = parent.AddChild(std::move(name), {x, (from + to) / 2, 0}, {width, to - from});
  strip.order = order;
  return strip;
}

/// A lane carries its own piece of the judge line, so that it is seen to rise when an anomaly lifts it.
Object& AddLane(Object& field, int index) {
  Object& lane = field.AddChild(fmt::format("Lane {}", index));
  // With four lanes, index 0 lies at -1.5 * 2.3 * 0.6 = -2.07 and index 3 at 2.07.
  lane.position.x = EightField::LaneX(index);
  lane.scale.x = EightField::kSqueeze;
  Strip(lane, "Back", 0, kWidth, 0, kTop, DrawOrder::kLane).Add<Image>("Play/LaneBack").color.a = 0.78f;
  Image& key = Strip(lane, "Key", 0, kWidth - 0.16f, -0.62f, 0, DrawOrder::kLane).Add<Image>("Play/KeyBeam");
  key.object().scale.y = -1;
  key.color = ui::kGreen.WithAlpha(0.3f);
  for (const float x : {-kWidth / 2, kWidth / 2}) {
    Strip(lane, "Edge", x, 0.06f, 0, kTop, DrawOrder::kLaneEdge).Add<Image>("Play/LaneEdge").color.a = 0.55f;
  }
  Strip(lane, "JudgeLine", 0, kWidth, -0.11f, 0.11f, DrawOrder::kJudgeLine).Add<Image>("Play/JudgeLineLb");
  return lane;
}

// A side of -1 is left and 1 is right. The outer lanes end at 2.07 + 0.69 = 2.76, so a gauge
// centred on 2.93 and 0.16 wide stands just clear of them.
Graphic& Gauge(Object& field, const char* name, float side, Color color) {
  Image& gauge = Strip(field, name, side * 2.93f, 0.16f, 0, 4.6f, DrawOrder::kStage).Add<Image>("Play/GaugeEdge");
  gauge.fillMethod = FillMethod::FromBottom;
  gauge.color = color;
  return gauge;
}

}  // namespace

EightField AddEightField(Scene& scene) {
  Object& camera = scene.MainCamera().object();
  camera.position = {0, 0.4f, -5};
  camera.rotation.x = -17;

  Object& root = scene.World().AddChild("Field");
  EightField field;
  for (int index = 0; index < kEightLanes; ++index) {
    Object& lane = AddLane(root, index);
    field.lanes[index] = &lane;
    // The beam's width is in lane units and is squeezed with its parent, while the collider below,
    // a child of the root, must multiply by kSqueeze itself.
    field.keyBeams[index] = &Strip(lane, "KeyBeam", 0, kWidth / 1.5f, -1, 1, DrawOrder::kKeyBeam).Add<KeyBeam>();
    // The touch areas stay put when a lane rises.
    Strip(root, std::to_string(index), lane.position.x, kWidth * EightField::kSqueeze, kBottom, kTop, 0)
        .Add<Collider>();
  }
  Gauge(root, "PhaseTrough", -1, ui::kLine);
  field.phaseGauge = &Gauge(root, "PhaseGauge", -1, ui::kGreen);
  field.phaseGauge->fillAmount = 0;
  Gauge(root, "LifeTrough", 1, ui::kLine);
  // Main life and phase life lie on the same spot, so the two fills are read against each other.
  field.mainLife = &Gauge(root, "MainLife", 1, ui::kRed);
  field.phaseLife = &Gauge(root, "PhaseLife", 1, ui::kCyan);
  return field;
}

}  // namespace olvex
