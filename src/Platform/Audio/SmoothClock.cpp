#include "Platform/Audio/SmoothClock.h"

#include <algorithm>
#include <cmath>

namespace olvex {
namespace {

constexpr double kSettlingSeconds = 1;
constexpr double kLargestWeight = 0.03;

// A mixer that runs late catches up within its buffer. One that stays this far off for this long has lost time.
constexpr double kTolerance = 0.03;
constexpr double kPatience = 0.1;

}  // namespace

double SmoothClock::Observe(double wall, double reading) {
  const double error = reading - (wall + offset_);
  if (std::abs(error) > kTolerance && wall - lastAgreement_ > kPatience) observations_ = 0;
  if (observations_ == 0 || std::abs(error) <= kTolerance) {
    // A plain mean at first, then a moving one that follows the drift between the two crystals.
    const double moving = std::min((wall - lastWall_) / kSettlingSeconds, kLargestWeight);
    offset_ += error * std::max(1.0 / ++observations_, moving);
    lastAgreement_ = wall;
  }
  lastWall_ = wall;
  time_ = std::max(time_, wall + offset_);
  return time_;
}

}  // namespace olvex
