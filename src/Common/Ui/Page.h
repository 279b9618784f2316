#pragma once

#include "Common/System/tFade.h"
#include "Common/Ui/Buttons.h"

namespace olvex::ui {

/// The part of the canvas under the header and inside the margins.
inline constexpr Rect kContent{64, 148, 1792, 888};
/// The row of buttons along the bottom, and the bright one at its right.
inline constexpr Rect kActions{64, 932, 1792, 104};
inline constexpr Rect kPrimaryAction{1396, 932, 460, 104};

/// The picture behind everything, the world included.
struct Backdrop {
  Image& image;

  /// Shows a jacket, or any picture, dimmed; the empty path brings the plain backdrop back.
  void ShowDimmed(std::string_view path) const;
};

Backdrop AddBackdrop(Scene& scene, std::string_view path = "Ui/Background");

/// The frame that screens share. `root` covers the canvas, so its children are placed in canvas pixels.
struct Page {
  Page(Scene& scene, const Words& heading, const Words& caption);

  /// Makes the back button change to that scene.
  Page& BackTo(std::string_view sceneName);

  Backdrop backdrop;
  Object& root;
  /// Drawn over `root`. Its right half is kept for the profile strip and the pop-up menu.
  Object& header;
  Button& back;
  Text& title;
  tFade& fade;
};

}  // namespace olvex::ui
