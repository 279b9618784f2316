#pragma once

#include <span>
#include <vector>

#include "Platform/Text/RichText.h"
#include "Platform/Text/TextStyle.h"

namespace olvex {

/// Shapes styled characters into glyphs, breaks them into lines and fits them to an area.
class TextLayout {
 public:
  static constexpr float kSmallestSize = 20;

  struct Glyph {
    Fonts::FaceId face;
    std::uint32_t index;
    /// The character that it starts at.
    std::uint32_t character;
    /// In ems of the text's own size.
    float advance;
    Vec2 offset;
    /// The result: the pen's place in the area and the size of the em.
    Vec2 pen;
    float size;
  };

  TextLayout() { glyphs_.reserve(16); }

  void Build(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 area);

  std::span<const Glyph> Glyphs() const { return glyphs_; }
  /// Around the laid-out text.
  Rect Bounds() const { return bounds_; }
  /// Below 1 when the glyphs have to be drawn narrower.
  float Squeeze() const { return squeeze_; }
  /// Before any shrinking: the longest unbroken line, and all the lines as they break at the area's width.
  Vec2 PreferredSize() const { return preferred_; }

 private:
  void Shape(std::span<const StyledCharacter> text, const TextStyle& style);
  void Place(std::span<const StyledCharacter> text, const TextStyle& style, Vec2 area, float size, bool wraps);

  std::vector<Glyph> glyphs_;
  Rect bounds_;
  float squeeze_ = 1;
  Vec2 preferred_{0};
};

}  // namespace olvex
