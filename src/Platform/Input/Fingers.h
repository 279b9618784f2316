#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Input/Touch.h"

namespace olvex {

/// Turns presses, moves and releases into each frame's touches. A finger begins and ends in different frames, so that
/// even the shortest tap is seen whole.
class Fingers {
 public:
  static constexpr size_t kMax = 10;

  Fingers();

  /// `source` tells the sender's fingers apart; `phase` is anything but `Stationary`.
  void Queue(std::int64_t source, TouchPhase phase, Vec2 position, bool fromKey = false);
  void CancelAll();
  void BeginFrame();

  /// In the order they came down.
  std::span<const Touch> Touches() const { return touches_; }

 private:
  struct Event {
    std::int64_t source;
    Touch touch;
  };

  /// False when the event has to wait for the next frame.
  bool Apply(const Event& event);
  int FreeFingerId() const;

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<std::int64_t> sources_;
};

}  // namespace olvex
