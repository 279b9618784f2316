/*
 * Sorts SDL events into touches, wheel turns, keys and text, and queues them on `input` with
 * positions turned into canvas pixels. `input.composition` links the text and key paths: while it
 * holds text, key presses are kept from the game. `FollowTextField` starts and stops SDL's text
 * input, and with it the source of those text events.
 */
#include "Platform/Window/EventTranslator.h"

#include <SDL.h>

#include "Platform/Core/Handle.h"

namespace olvex {
namespace {

// The touch id that stands for the mouse among the ids SDL gives to fingers.
constexpr std::int64_t kMouse = -1;

/// In the order of `Key`.
constexpr std::array<SDL_Scancode, static_cast<size_t>(Key::Count)> kScancodes{
    SDL_SCANCODE_A,   SDL_SCANCODE_S,         SDL_SCANCODE_D,      SDL_SCANCODE_F,      SDL_SCANCODE_G,
    SDL_SCANCODE_H,   SDL_SCANCODE_J,         SDL_SCANCODE_K,      SDL_SCANCODE_L,      SDL_SCANCODE_SEMICOLON,
    SDL_SCANCODE_Z,   SDL_SCANCODE_X,         SDL_SCANCODE_SPACE,  SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE,
    SDL_SCANCODE_TAB, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_DELETE, SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_UP,  SDL_SCANCODE_DOWN,      SDL_SCANCODE_HOME,   SDL_SCANCODE_END};

}  // namespace

// In the units of SDL's mouse positions, which on a high-density display are not pixels.
Vec2 EventTranslator::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

void EventTranslator::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.QueueTouch(kMouse, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              ToCanvas({event.button.x, event.button.y}));
    case SDL_MOUSEMOTION:
      // A mouse that moves without its left button held is not a touch.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
      return input.QueueTouch(kMouse, TouchPhase::Moved, ToCanvas({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      // One number for both axes: a notch down or to the right gives +1, a notch up or to the left
      // -1.
      return input.QueueWheel(event.wheel.preciseX - event.wheel.preciseY,
                              ToCanvas({event.wheel.mouseX, event.wheel.mouseY}));
    case SDL_FINGERDOWN:
      return TranslateFinger(event, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return TranslateFinger(event, TouchPhase::Moved);
    case SDL_FINGERUP:
      return TranslateFinger(event, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event);
    case SDL_TEXTINPUT:
      // The finished text replaces the composition, and clearing it lets key presses through
      // again.
      input.composition.clear();
      return input.QueueText(event.text.text);
    case SDL_TEXTEDITING:
      input.composition = event.edit.text;
      return;
    case SDL_WINDOWEVENT:
      // The release of a touch may go unseen once another window has the focus.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
      return;
    default:
      return;
  }
}

void EventTranslator::TranslateFinger(const SDL_Event& event, TouchPhase phase) const {
  // Trackpads report fingers too, but by their place on the pad rather than on the screen.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fingers as fractions of the window: (0.5, 0.5) in a 1280 by 720 window is (640,
  // 360).
  input.QueueTouch(event.tfinger.fingerId, phase, ToCanvas(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize()));
}

void EventTranslator::TranslateKey(const SDL_Event& event) const {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keysym& symbol = event.key.keysym;
  // Paste goes by the letter on the user's layout, whereas the keys below go by their physical
  // position.
  if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL) != 0) {
    return input.QueueText(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
  }
  // While the input method is composing, the editing keys are its own.
  if (down && !input.composition.empty()) return;
  // Releases get here even during a composition, so a key pressed before it does not stay down.
  const SDL_Scancode code = symbol.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : symbol.scancode;
  const auto known = std::find(kScancodes.begin(), kScancodes.end(), code);
  if (known != kScancodes.end())
    input.QueueKey(static_cast<Key>(known - kScancodes.begin()), down, event.key.repeat != 0);
}

void EventTranslator::FollowTextField() const {
  if (!input.textArea) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    input.composition.clear();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  // The reverse of `ToCanvas`, to tell the input method where the field is. In a 1600 by 720
  // window the bars are 160 wide, so canvas x 0 lands at 160.
  const Rect view = letterbox.Viewport(WindowSize());
  const Rect& area = *input.textArea;
  const glm::ivec4 place =
      glm::vec4(area.x, area.y, area.w, area.h) * (view.w / kCanvas.w) + glm::vec4(view.x, view.y, 0, 0);
  const SDL_Rect rect{place.x, place.y, place.z, place.w};
  SDL_SetTextInputRect(&rect);
}

}  // namespace olvex
