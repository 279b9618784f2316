/*
 * Ties the window, compositor and rasteriser together for a frame: `Compose` makes the draw list
 * from the scene, `Rasterise` draws it and `Present` swaps the window's buffers. All of them get
 * the graphics through `Started`, which creates them at the first call. On screen the constructor
 * makes that call, so the static functions can use `graphics_` directly.
 */
#include "Platform/Window/Screen.h"

#include "Platform/Draw/Compositor.h"
#include "Platform/Draw/Rasteriser.h"

namespace olvex {

// The window holds the graphics context, so it is built first and destroyed last.
struct Screen::Graphics {
  explicit Graphics(const Window::Options& options) : window(options) {}

  Window window;
  Rasteriser rasteriser;
  Compositor compositor;
};

Screen::Screen(Window::Options options) : options_(std::move(options)) {
  if (!options_.offscreen) Started();
  // On screen this reads `graphics_`, so `Started` has to come first.
  resolution_ = DisplaySize();
}

Screen::~Screen() = default;

Screen::Graphics& Screen::Started() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(options_);
  return *graphics_;
}

glm::ivec2 Screen::DisplaySize() {
  const Screen& screen = Instance();
  // Taken side by side: 1920 by 1080 gives 2560 by 1440, and 3440 by 1440 stays.
  return glm::max(screen.options_.offscreen ? screen.options_.size : screen.graphics_->window.DisplaySize(),
                  {2560, 1440});
}

void Screen::KeepAwake(bool awake) {
  if (!Instance().options_.offscreen) Instance().graphics_->window.KeepDisplayAwake(awake);
}

Rect Screen::VisibleArea() {
  Screen& screen = Instance();
  // Before an offscreen screen has drawn, the size asked for stands in, so that asking does not
  // start the graphics.
  const glm::ivec2 window = screen.graphics_ ? screen.graphics_->window.PixelSize() : screen.options_.size;
  return screen.letterbox.VisibleArea(window);
}

std::string Screen::CapturePng() {
  Screen& screen = Instance();
  // `Compose` starts the graphics if need be, which the next line relies on.
  screen.Rasterise(screen.Compose(true));
  return screen.graphics_->rasteriser.ReadWindow(screen.graphics_->window.PixelSize()).EncodePng();
}

bool Screen::PumpEvents(Input& input) { return Started().window.PumpEvents(input, letterbox); }

glm::ivec2 Screen::RenderSize(Rect viewport) const {
  const Rect allowed = letterbox.Viewport(resolution_);
  // Both sizes have the same shape, so comparing widths is enough. A 1920-wide viewport with a
  // resolution of 1280 by 720 renders 1280 by 720; with 2560 by 1440 it stays at 1920.
  return glm::max(allowed.w < viewport.w ? allowed.Size() : viewport.Size(), 1.0f);
}

const DrawList& Screen::Compose(bool waitForPictures) {
  // The list is made for the height that `Rasterise` will render at.
  const glm::ivec2 size = RenderSize(letterbox.Viewport(Started().window.PixelSize()));
  return graphics_->compositor.Compose(Scene::Instance(), size.y / kCanvas.h, waitForPictures);
}

int Screen::Rasterise(const DrawList& list) {
  const Camera& camera = Scene::Instance().MainCamera();
  const glm::ivec2 window = Started().window.PixelSize();
  const Rect viewport = letterbox.Viewport(window);
  return graphics_->rasteriser.Draw(list, {window, viewport, RenderSize(viewport), letterbox.VisibleArea(window),
                                           camera.background, camera.glitch, Time::Now()});
}

void Screen::Present() { Started().window.Present(); }

void Screen::Finish() { Started().rasteriser.Finish(); }

}  // namespace olvex
