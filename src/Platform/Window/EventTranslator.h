#pragma once

#include <optional>

#include "Platform/Input/Input.h"
#include "Platform/Window/tAspectCamera.h"

union SDL_Event;
struct SDL_Window;

namespace olvex {

/// Turns the window system's events into the game's input, in which the mouse is a finger.
struct EventTranslator {
  void Translate(const SDL_Event& event) const;
  /// Runs the input method while a text field has the keyboard, and only then: it would swallow the lane keys.
  void FollowTextField() const;

  SDL_Window* window;
  Input& input;
  const tAspectCamera& letterbox;

 private:
  Vec2 WindowSize() const;
  Vec2 ToCanvas(Vec2 point) const { return letterbox.ToCanvas(point, WindowSize()); }
  void TranslateKey(const SDL_Event& event) const;
  void TranslateFinger(const SDL_Event& event, TouchPhase phase) const;
};

}  // namespace olvex
