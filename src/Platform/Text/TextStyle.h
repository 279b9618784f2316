#pragma once

#include "Platform/Draw/Paint.h"
#include "Platform/Text/Fonts.h"

namespace olvex {

enum class Align { Left, Centre, Right };

/// What happens to text that does not fit its area.
enum class Overflow {
  /// Lines stay whole; the text shrinks to the smallest readable size and is then squeezed.
  Shrink,
  /// Lines break at the area's width; the text shrinks if they are too many for its height.
  Wrap,
  /// Nothing: it runs over.
  Spill,
};

/// How a text looks. Each of the functions gives a changed copy: `kBody.Sized(32).Centred()`.
struct TextStyle {
  Font font = Font::Body;
  float size = 28;
  Paint paint = kWhite;
  Align align = Align::Left;
  /// The lines start at the top of the area rather than lie around its middle.
  bool fromTop = false;
  Overflow overflow = Overflow::Shrink;
  /// In ems.
  float letterSpacing = 0;
  float lineHeight = 1.35f;
  /// A dark copy behind the text, for use over pictures.
  bool shadow = false;

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Painted(Paint value) const { return With(&TextStyle::paint, value); }
  constexpr TextStyle Spaced(float ems) const { return With(&TextStyle::letterSpacing, ems); }
  constexpr TextStyle Centred() const { return With(&TextStyle::align, Align::Centre); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
  constexpr TextStyle FromTop() const { return With(&TextStyle::fromTop, true); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::overflow, Overflow::Wrap); }
  constexpr TextStyle Spilling() const { return With(&TextStyle::overflow, Overflow::Spill); }
  constexpr TextStyle Shadowed() const { return With(&TextStyle::shadow, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*member, T value) const {
    TextStyle changed = *this;
    changed.*member = value;
    return changed;
  }
};

}  // namespace olvex
