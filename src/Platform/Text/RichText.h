#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Draw/Color.h"

namespace olvex {

/// One character with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  /// Times the text's own size.
  float scale = 1;
  /// Above the baseline, in ems of the text's own size.
  float rise = 0;
  std::optional<Color> color;
  /// The pen jumps to this share of the area's width first.
  std::optional<float> position;
};

void ReadPlainText(std::string_view text, std::vector<StyledCharacter>& out);

/// Understands `<color=#rrggbb[aa]>`, `<size=N>` and `<size=N%>`, `<sup>`, `<voffset=Nem>` with their closing tags,
/// `<pos=N%>` and `<br>`. Anything else is text.
void ReadRichText(std::string_view markup, float fontSize, std::vector<StyledCharacter>& out);

}  // namespace olvex
