#pragma once

#include "Platform/Draw/Painter.h"
#include "Platform/Scene/Placement.h"
#include "Platform/Text/GlyphCache.h"

namespace olvex {

/// Turns the scene into a draw list: world and canvas together, by drawing order.
class Compositor {
 public:
  Compositor();

  /// `resolution` and `waits` are those of `Painter::Frame`.
  const DrawList& Compose(Scene& scene, float resolution, bool waits);

 private:
  struct Item {
    Placement placement;
    Graphic* graphic;
  };

  void Collect(const Placement& placement);
  void AddMask(const Placement& placement, const SpriteMask& mask);

  Atlas atlas_;
  GlyphCache glyphs_;
  DrawList list_;
  std::vector<Item> items_;
  /// Drawing order and index of each item: cheaper to sort than the items.
  std::vector<std::pair<int, size_t>> sequence_;
  std::vector<PlacedMask> masks_;
  int visit_ = 0;
};

}  // namespace olvex
