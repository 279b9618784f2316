#pragma once

#include <memory>

#include "Platform/Draw/Bitmap.h"
#include "Platform/Draw/DrawList.h"
#include "Platform/Scene/Camera.h"

namespace olvex {

/// Draws draw lists into the window through OpenGL ES.
class Rasteriser {
 public:
  struct Target {
    glm::ivec2 window;
    /// The part of the window that shows the canvas; the rest is bars.
    Rect viewport;
    /// The size at which the canvas is rendered, at most the viewport's.
    glm::ivec2 resolution;
    /// The whole window in canvas pixels. What bleeds past the canvas is drawn into the bars.
    Rect area;
    Color background;
    Glitch glitch;
    double time = 0;
  };

  Rasteriser();
  ~Rasteriser();

  /// Returns the number of draw calls.
  int Draw(const DrawList& list, const Target& target);
  /// Waits until everything drawn so far is in the window's buffer.
  void Finish();
  Bitmap ReadWindow(glm::ivec2 size);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace olvex
