/*
 * Brings SDL up in the order it demands: hints, video, context attributes, window, context. Any of
 * the main steps that fails throws with SDL's message. `State` owns the results and takes them
 * down in reverse, and `PumpEvents` passes what SDL has queued to an `EventTranslator` made for
 * the call.
 */
#include "Platform/Window/Window.h"

#include <SDL.h>

#include "Platform/Core/Handle.h"
#include "Platform/Window/EventTranslator.h"

#if __has_feature(address_sanitizer)
// The graphics driver is unloaded with the window, which would make its own tables look leaked. So it stays.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace olvex {
namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Keeps SDL running for as long as it lives. The hints come before `SDL_Init`, which picks the
// video driver.
struct Video {
  explicit Video(bool offscreen) {
    if (offscreen) {
      // The override priority wins even over a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Leaves interrupt signals to the process; SDL would turn them into quit events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would add mouse events to each touch, and one tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang.
    if (!offscreen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
      // A constructor that throws does not run its own destructor, so SDL is shut down by hand.
      SDL_Quit();
      throw std::runtime_error("There is no display to open a window on");
    }
    // These are read when the window and context are created, so they have to be set by then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

}  // namespace

struct Window::State {
  explicit State(bool offscreen) : video(offscreen) {}

  // Members are destroyed from the last to the first: the context, then the window, then SDL
  // itself. Reordering them would break that.
  Video video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  Handle<void, SDL_GL_DeleteContext> context;
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options.offscreen)) {
  state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // `state_` is complete by now, so throwing from here on still closes whatever was opened.
  if (!state_->window) Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(state_->window.get(), 320, 180);
  state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
  if (!state_->context) Fail("Cannot start OpenGL ES 3");
  // Touches are judged once a frame, so the frame limiter sets the pace rather than a slower display.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
  // May be larger than the size in window units, which `EventTranslator` uses for positions.
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(state_->window.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DisplaySize() const {
  // Starts at zero, so a failed query gives 0 by 0.
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
  return {mode.w, mode.h};
}

void Window::KeepDisplayAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool Window::PumpEvents(Input& input, const tAspectCamera& letterbox) {
  const EventTranslator translator{state_->window.get(), input, letterbox};
  // Comes before the polling, so that the events below meet the right text input state.
  translator.FollowTextField();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Events queued behind the quit are left unread.
    if (event.type == SDL_QUIT) return false;
    translator.Translate(event);
  }
  return true;
}

void Window::Present() { SDL_GL_SwapWindow(state_->window.get()); }

}  // namespace olvex
