/*
 * Draws a lane as a back strip between two edges and, unless it is scenery, adds a key beam and a
 * touch target. The constructor makes the parts once; `SetShape` then moves and resizes them,
 * while `ApplySettings` sets their brightness and reads the stage width. A changed stage width
 * reaches the touch target at the next `SetShape`.
 */
#include "Game/GameScripts/Field/LaneWide.h"

#include <algorithm>

#include "Common/System/DisplayModes.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/Field/Stage.h"
#include "Game/Rules/LaneMotion.h"
#include "Platform/Scene/Collider.h"

namespace olvex {
namespace {

constexpr float kEdgeWidth = 0.035f;
constexpr float kBeamHeight = 3.2f;
// Maps the last four lane numbers to entries 0 to 3 of `kMaskOrders`.
constexpr int kFirstMaskLane = LANEMAX - LaneWide::kMaskOrders.size();

}  // namespace

LaneWide::LaneWide(Refs options) : options_(options) {
  back_ = &AddStrip("Back", "Play/LaneBack", options.dummy ? DrawOrder::kDummyLane : DrawOrder::kLane);
  back_->blend = Blend::Opaque;
  edges_ = {&AddStrip("Left", "Play/LaneEdge", DrawOrder::kLaneEdge),
            &AddStrip("Right", "Play/LaneEdge", DrawOrder::kLaneEdge)};

  if (!options.dummy) {
    Object& effect = object().AddChild("Effect", {0, kBeamHeight / 2, 0}, {0, kBeamHeight});
    effect.order = DrawOrder::kKeyBeam;
    beam_ = &effect.Add<KeyBeam>();
    tapPoint_ = &object().AddChild(std::to_string(options.myLaneNum), Stage::kMiddle, {0, Stage::kLength});
    tapPoint_->Add<Collider>();
  } else if (options.masked && options.myLaneNum >= kFirstMaskLane) {
    auto& mask = back_->object().Add<SpriteMask>();
    mask.frontOrder = kMaskOrders[options.myLaneNum - kFirstMaskLane];
    // The range is one step deep and ends at the order of one picture layer: the first mask lane
    // gets front -29 and back -30.
    mask.backOrder = mask.frontOrder - 1;
    // The strip itself is no longer drawn, but its object stays to carry the mask and is still
    // resized by `SetShape`.
    back_->enabled = false;
  }
  // The settings come first, since `SetShape` needs the stage width for the touch target. A width
  // of 0 keeps the lane hidden until it is given a shape.
  ApplySettings();
  SetShape(0, 0);
}

Image& LaneWide::AddStrip(const char* name, const char* picture, int order) {
  Object& strip = object().AddChild(name, Stage::kMiddle, {kEdgeWidth, Stage::kLength});
  strip.order = order;
  return strip.Add<Image>(picture);
}

void LaneWide::ApplySettings() {
  stageWidth_ = ySaveData::LoadStageWidth();
  const float opacity = LightModeChange::LoadLightMode() ? 1 : ySaveData::LoadBackgroundValue() / 10 + 0.35f;
  back_->color.a = opacity + (options_.masked ? 0.125f : 0);
  for (Image* edge : edges_) edge->color.a = ySaveData::LoadOutSide() / 10 - 0.3f + (options_.dummy ? 0.7f : 0.9f);
}

void LaneWide::SetShape(float x, float width) {
  object().position.x = x;
  // A negative width counts as closed: the strip gets width 0, and the back and edges are hidden.
  width_ = std::max(width, 0.0f);
  back_->object().rect.w = width_;
  back_->object().SetActive(width > 0);
  edges_[0]->object().position.x = -width / 2;
  edges_[1]->object().position.x = width / 2;
  for (const Image* edge : edges_) edge->object().SetActive(width > 0);
  // A dummy lane has null pointers for the beam and the touch target, so it must stop here.
  if (options_.dummy) return;
  beam_->object().rect.w = width_;
  tapPoint_->rect.w = TapTargetWidth(width, stageWidth_);
}

}  // namespace olvex
