#pragma once

#include "Platform/Core/Geometry.h"

namespace olvex {

/// Letter-boxes the picture: it keeps its shape in any window, between bars.
struct tAspectCamera {
  Vec2 aspect{16, 9};

  /// In whole pixels of the window.
  Rect Viewport(Vec2 window) const {
    const Vec2 size = glm::round(aspect * std::min(window.x / aspect.x, window.y / aspect.y));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
  }

  /// The whole window in canvas pixels: the canvas and the bars beside it.
  Rect VisibleArea(Vec2 window) const {
    const Rect view = Viewport(window);
    const float scale = kCanvas.w / std::max(view.w, 1.0f);
    return {-view.x * scale, -view.y * scale, window.x * scale, window.y * scale};
  }

  Vec2 ToCanvas(Vec2 point, Vec2 window) const {
    const Rect view = Viewport(window);
    return (point - Vec2(view.x, view.y)) / glm::max(view.Size(), 1.0f) * kCanvas.Size();
  }
};

}  // namespace olvex
