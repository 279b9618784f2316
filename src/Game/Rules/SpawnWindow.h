#pragma once

namespace olvex {

/// Says how far ahead of the clock notes are made: a stretch at a time, well before they come into view.
class SpawnWindow {
 public:
  /// The height above the judge line from which notes are seen to fall.
  static constexpr float NOTEGENEPOS = 10;

  SpawnWindow() = default;
  SpawnWindow(float noteSpeed, float interval, float start)
      : backT_(NOTEGENEPOS / noteSpeed), interval_(interval), nextInsTiming_(start - backT_) {}

  /// Opens the next window if it is due, and no more than one. True when it did.
  bool Advance(float clock) {
    if (clock < nextInsTiming_ - backT_) return false;
    nextInsTiming_ += interval_;
    return true;
  }

  /// The time of the last note that belongs to the windows opened so far.
  float Horizon() const { return nextInsTiming_ + backT_; }

 private:
  float backT_ = 0;
  float interval_ = 0;
  float nextInsTiming_ = 0;
};

}  // namespace olvex
