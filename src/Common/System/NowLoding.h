#pragma once

namespace olvex {

/// The overlay that a screen shows while it waits for the network. It goes with its scene.
struct NowLoding {
  static void Show();
  static void Hide();
};

}  // namespace olvex
