#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Service.h"
#include "Platform/Input/KeyFingers.h"

namespace olvex {

/// What the player does in this frame. The window, or whatever stands for it, queues the next frame's input.
class Input : public Service<Input> {
 public:
  /// Text that was typed or pasted, or else a key that was pressed or repeats.
  struct Keystroke {
    std::string text;
    Key key = Key::Count;
  };
  struct Wheel {
    /// Positive towards the end of a list.
    float notches = 0;
    Vec2 position{0};
  };

  static std::span<const Touch> Touches() { return Instance().fingers_.Touches(); }
  /// A finger or the mouse went down in this frame.
  static bool PointerDown();
  /// Any finger, or the mouse, is on the screen.
  static bool AnyTouch() { return !Touches().empty(); }
  /// The key went down in this frame, and not into a text field.
  static bool KeyDown(Key key) { return Instance().now_.keys[static_cast<size_t>(key)] && !Instance().textArea; }
  /// Where the home-row keys touch, until the next call or the next scene.
  static void SetKeyTargets(std::span<const KeyTarget> targets);

  const std::vector<Keystroke>& Keystrokes() const { return now_.keystrokes; }
  Wheel WheelTurn() const { return now_.wheel; }

  /// Set by the text field that has the focus, for the input method to place its window by.
  std::optional<Rect> textArea;
  /// What the input method is still composing.
  std::string composition;

  void QueueTouch(std::int64_t source, TouchPhase phase, Vec2 position) { fingers_.Queue(source, phase, position); }
  void QueueKey(Key key, bool down, bool isRepeat = false);
  void QueueText(std::string text);
  void QueueWheel(float notches, Vec2 position) { next_.wheel = {next_.wheel.notches + notches, position}; }
  void CancelTouches() { fingers_.CancelAll(); }
  void BeginFrame();

 private:
  struct Frame {
    std::bitset<static_cast<size_t>(Key::Count)> keys;
    std::vector<Keystroke> keystrokes;
    Wheel wheel;
  };

  Fingers fingers_;
  KeyFingers keyFingers_;
  Frame now_;
  Frame next_;
};

}  // namespace olvex
