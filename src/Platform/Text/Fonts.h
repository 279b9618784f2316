#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/Service.h"

namespace olvex {

enum class Font { Body, Bold, Display };

/// The system's typefaces, each `Font` a chain of them in which the first that has a character draws it.
class Fonts : public Service<Fonts> {
 public:
  using FaceId = std::uint16_t;
  /// Fontconfig patterns for each `Font`.
  using Chains = std::array<std::vector<std::string>, 3>;

  /// Lengths are in ems.
  struct ShapedGlyph {
    std::uint32_t index;
    /// Which of the shaped characters it starts at.
    std::uint32_t cluster;
    float advance;
    Vec2 offset;
  };

  /// White with the coverage as opacity. The pixels last until the next glyph is rendered.
  struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen to the top left corner, y down.
    glm::ivec2 bearing{0};
    const std::uint8_t* pixels = nullptr;
  };

  Fonts();
  ~Fonts();

  void Use(const Chains& chains);
  /// Changes whenever text has to be laid out anew.
  int Revision() const { return revision_; }

  FaceId FaceFor(Font font, char32_t character);
  /// The result lasts until the next call.
  std::span<const ShapedGlyph> Shape(FaceId face, std::span<const char32_t> text);
  /// `shift` moves the glyph right by a fraction of a pixel.
  GlyphBitmap Render(FaceId face, std::uint32_t glyph, int pixelsPerEm, float shift);

 private:
  struct State;
  std::unique_ptr<State> state_;
  int revision_ = 0;
};

}  // namespace olvex
