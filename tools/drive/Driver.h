#pragma once

#include <functional>
#include <string_view>

#include "App/Application.h"
#include "Platform/Window/FrameLimiter.h"
#include "drive/RecordingDesktop.h"

namespace olvex::drive {

/// The whole game without a window, and a hand to play it with. What cannot be done throws `std::runtime_error`.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 160;

  explicit Driver(const Engine::Options& options);

  bool IsRealTime() const { return realTime_; }
  const RecordingDesktop& desktop() const { return desktop_; }

  void Frame();
  /// One frame of exactly that length, at once, for a caller that keeps time itself.
  void Step(double seconds) { game_.Step(seconds); }
  void Stall(double seconds);
  void Wait(double seconds);
  /// Runs frames until `holds`, which is asked every `stride` of them; gives up after 600 s of game time.
  void Until(std::string_view what, const std::function<bool()>& holds, int stride = 1);
  void UntilScene(std::string_view name);
  void UntilReachable(std::string_view name);

  void Tap(std::string_view name);
  void TapAt(Vec2 point);
  void Type(std::string_view name, std::string_view text);

 private:
  RecordingDesktop desktop_;
  Application game_;
  bool realTime_;
  FrameLimiter limiter_;
};

}  // namespace olvex::drive
