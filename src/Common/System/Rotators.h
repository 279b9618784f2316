#pragma once

#include "Platform/Scene/Object.h"

namespace olvex {

/// Turns its object at a steady rate, in degrees a second about each axis.
class Rotator : public Component {
 protected:
  explicit Rotator(Vec3 rate) : rate_(rate) {}

 private:
  void Update() override { object().rotation = glm::mod(object().rotation + rate_ * Time::Delta(), 360.0f); }

  Vec3 rate_;
};

/// Spins in its own plane.
class tHexRotation final : public Rotator {
 public:
  explicit tHexRotation(float rotateSpeed) : Rotator({0, 0, rotateSpeed}) {}
};

/// Tumbles, as the logo does.
class ZorvikOlvexMove final : public Rotator {
 public:
  explicit ZorvikOlvexMove(float rotateSpeed) : Rotator({-rotateSpeed, rotateSpeed, rotateSpeed}) {}
};

}  // namespace olvex
