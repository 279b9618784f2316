#pragma once

#include "Platform/Core/Geometry.h"
#include "Platform/Draw/Color.h"
#include "Platform/Scene/Component.h"

namespace olvex {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// How strongly the whole picture is disturbed, each from 0 (not at all) to 1.
struct Glitch {
  /// Bands of the frame slip sideways.
  float frame = 0;
  /// Blocks of pixels go coarse and astray.
  float pixel = 0;
  /// The colour channels part.
  float chromatic = 0;
  /// The whole frame jumps up and down.
  float roll = 0;

  bool IsOn() const { return frame > 0 || pixel > 0 || chromatic > 0 || roll > 0; }
};

/// Looks at the world along its object's z axis. Screen points are canvas pixels.
class Camera : public Component {
 public:
  /// Vertical, in degrees.
  float fieldOfView = 60;
  Color background = kBlack;
  Glitch glitch;

  Ray ScreenPointToRay(Vec2 point) const;
  /// The world point under `point` that lies `depth` in front of the camera.
  Vec3 ScreenToWorldPoint(Vec2 point, float depth) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;

  /// From the world to (x, y, _, w), where x / w and y / w are canvas pixels and w is the depth.
  glm::mat4 WorldToCanvas() const;

 private:
  float FocalLength() const;
};

}  // namespace olvex
