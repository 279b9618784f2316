#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Service.h"
#include "Platform/Window/Window.h"

namespace olvex {

struct DrawList;

/// Shows the scene: resolution, frame rate and screenshots. An offscreen one starts no graphics until it first draws.
class Screen : public Service<Screen> {
 public:
  explicit Screen(Window::Options options);
  ~Screen();

  /// At least 2560 by 1440, as a phone's would be.
  static glm::ivec2 DisplaySize();
  /// The most pixels to render; never more than the window has.
  static void SetResolution(glm::ivec2 size) { Instance().resolution_ = size; }
  static glm::ivec2 Resolution() { return Instance().resolution_; }
  static void SetTargetFrameRate(int framesPerSecond) { Instance().frameRate_ = framesPerSecond; }
  static int TargetFrameRate() { return Instance().frameRate_; }
  static void KeepAwake(bool awake);
  /// The whole window in canvas pixels, the bars included.
  static Rect VisibleArea();
  /// The scene as it stands, as the bytes of a PNG file.
  static std::string CapturePng();

  /// False once the window has been closed.
  bool PumpEvents(Input& input);
  /// The two halves of drawing a frame. `Rasterise` gives the number of draw calls.
  const DrawList& Compose(bool waitForPictures = false);
  int Rasterise(const DrawList& list);
  void Present();
  /// Waits until the rasteriser is done.
  void Finish();

  tAspectCamera letterbox;

 private:
  struct Graphics;
  Graphics& Started();
  glm::ivec2 RenderSize(Rect viewport) const;

  Window::Options options_;
  std::unique_ptr<Graphics> graphics_;
  glm::ivec2 resolution_;
  int frameRate_ = 160;
};

}  // namespace olvex
