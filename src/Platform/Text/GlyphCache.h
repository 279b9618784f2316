#pragma once

#include <vector>

#include "Platform/Draw/Atlas.h"
#include "Platform/Text/Fonts.h"

namespace olvex {

/// Keeps glyphs in the atlas, rendered at the size they are shown in. It has a fixed size, so a digit that first
/// appears in the middle of a play allocates nothing.
class GlyphCache {
 public:
  /// Small text is rendered at this many shifts within a pixel, which keeps it both sharp and evenly spaced.
  static constexpr int kShifts = 3;
  static constexpr int kLargestEm = 320;

  struct Glyph {
    Region region;
    /// In pixels, from the pen.
    Rect box;
  };

  Glyph Get(Fonts::FaceId face, std::uint32_t index, int pixelsPerEm, int shift, Atlas& atlas);

 private:
  struct Slot {
    std::uint64_t key = 0;
    Glyph glyph;
  };

  std::vector<Slot> slots_ = std::vector<Slot>(8192);
  size_t used_ = 0;
  int atlasGeneration_ = 0;
};

}  // namespace olvex
