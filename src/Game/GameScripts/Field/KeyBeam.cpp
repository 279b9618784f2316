/*
 * Flashes by setting a colour at alpha 0.7, which `Update` lowers by 1 a second down to 0, so a
 * flash lasts 0.7 seconds unless another restarts it.
 */
#include "Game/GameScripts/Field/KeyBeam.h"

#include <algorithm>
#include <array>

#include "Platform/Task/Scheduler.h"

namespace olvex {
namespace {

constexpr std::array<std::pair<int, Color>, 6> kColors = {{
    {0, {1, 0.5f, 0}},
    {1, {1, 1, 0}},
    {2, {0, 1, 0}},
    {3, {0, 0, 1}},
    {KeyBeam::kDamage, {1, 0.2f, 0.5f}},
    {KeyBeam::kTouch, kWhite},
}};

}  // namespace

KeyBeam::KeyBeam() : Image("Play/KeyBeam") { color.a = 0; }

void KeyBeam::StartEffect(int code) {
  for (const auto& [key, flash] : kColors) {
    if (key == code) color = flash;
  }
  // Has to follow the loop, because the copied colour brings its own alpha.
  color.a = 0.7f;
}

void KeyBeam::Update() { color.a = std::max(color.a - Time::Delta(), 0.0f); }

}  // namespace olvex
