/*
 * Collects input into a pending frame and swaps it in whole when a frame begins.
 */
#include "Platform/Input/Input.h"

#include <algorithm>

namespace olvex {

bool Input::PointerDown() {
  const auto touches = Touches();
  return std::any_of(touches.begin(), touches.end(),
                     [](const Touch& touch) { return touch.phase == TouchPhase::Began && !touch.fromKey; });
}

void Input::SetKeyTargets(std::span<const KeyTarget> targets) {
  Instance().keyFingers_.SetTargets(targets, Instance().fingers_);
}

void Input::QueueKey(Key key, bool down, bool isRepeat) {
  if (down && textArea) next_.keystrokes.push_back({.key = key});
  if (isRepeat) return;
  if (down) next_.keys.set(static_cast<size_t>(key));
  // While a text field has the focus a press only types. The release still passes, or a home-row
  // key held since before would leave its finger down.
  if (!down || !textArea) keyFingers_.Press(key, down, fingers_);
}

void Input::QueueText(std::string text) {
  if (textArea) next_.keystrokes.push_back({.text = std::move(text)});
}

void Input::BeginFrame() {
  fingers_.BeginFrame();
  now_ = std::exchange(next_, {});
}

}  // namespace olvex
