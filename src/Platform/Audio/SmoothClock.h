#pragma once

namespace olvex {

/// Draws a steady line through the readings of a sound card's clock, which moves in steps of one mixing period.
class SmoothClock {
 public:
  /// Takes the card's `reading` at the moment `wall` and gives its smoothed time, which never runs backwards.
  double Observe(double wall, double reading);

 private:
  int observations_ = 0;
  double offset_ = 0;
  double lastWall_ = 0;
  double lastAgreement_ = 0;
  double time_ = -1e9;
};

}  // namespace olvex
