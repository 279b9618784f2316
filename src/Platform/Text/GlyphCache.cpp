/*
 * Finds rendered glyphs in a hash table with linear probing, and on a miss renders one and adds it
 * to the atlas. The table is emptied when the atlas has a new generation or more than three
 * quarters are used, so a probe always meets an empty slot.
 */
#include "Platform/Text/GlyphCache.h"

namespace olvex {

GlyphCache::Glyph GlyphCache::Get(Fonts::FaceId face, std::uint32_t index, int pixelsPerEm, int shift, Atlas& atlas) {
  if (std::exchange(atlasGeneration_, atlas.Generation()) != atlas.Generation() || used_ > slots_.size() * 3 / 4) {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
  }

  // The shift, 0 to 2, has the two lowest bits and the size those above. A size of at least 1
  // keeps the key from being 0, which marks an empty slot.
  const std::uint64_t key = std::uint64_t{face} << 48 | std::uint64_t{index} << 16 | pixelsPerEm << 2 | shift;
  size_t at = (key * 0x9E3779B97F4A7C15 >> 32) % slots_.size();
  for (; slots_[at].key != 0; at = (at + 1) % slots_.size()) {
    if (slots_[at].key == key) return slots_[at].glyph;
  }

  const auto bitmap = Fonts::Instance().Render(face, index, pixelsPerEm, static_cast<float>(shift) / kShifts);
  Glyph glyph;
  if (bitmap.pixels != nullptr && std::max(bitmap.size.x, bitmap.size.y) <= Atlas::kLargestEntry) {
    const glm::vec4 box(bitmap.bearing, bitmap.size);
    glyph = {atlas.Add(bitmap.size, bitmap.pixels), {box.x, box.y, box.z, box.w}};
  }
  // Blank, failed and oversized glyphs are kept too, so they are not rendered again at each
  // request.
  slots_[at] = {key, glyph};
  ++used_;
  return glyph;
}

}  // namespace olvex
