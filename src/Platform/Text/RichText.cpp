/*
 * Turns text into a list of characters that each carry their own style. For markup, a reader holds
 * the style in force: a known tag changes it, and each character put out takes a copy. Where no
 * known tag starts, the "<" is put out as text and reading goes on right behind it. Styles do not
 * nest, so a closing tag restores the default and not the value before.
 */
#include "Platform/Text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "Platform/Text/Utf8.h"

namespace olvex {
namespace {

/// The number in "NAME=NUMBERunit".
std::optional<float> NumberOf(std::string_view tag, std::string_view prefix, std::string_view unit) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(tag.data() + prefix.size(), tag.data() + tag.size(), value);
  // The unit must be all that is left, so "size=50%" fails with an empty unit and is matched by
  // the later attempt with "%".
  if (error != std::errc() || !std::isfinite(value) || tag.substr(end - tag.data()) != unit) return std::nullopt;
  return std::clamp(value, -1000.0f, 1000.0f);
}

std::optional<Color> ColorOf(std::string_view tag) {
  constexpr std::string_view kPrefix = "color=#";
  if (!tag.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = tag.substr(kPrefix.size());
  std::uint32_t value = 0;
  // Parsing stops at the first character that is not a hex digit, which rejects the tag. The
  // length is checked separately below.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr != digits.data() + digits.size())
    return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  // Opacity is the last byte: "ff000080" is the colour ff0000 at 128/255, about half.
  if (digits.size() == 8) return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
  return std::nullopt;
}

class Reader {
 public:
  Reader(float fontSize, std::vector<StyledCharacter>& out) : fontSize_(fontSize), out_(out) {}

  void Put(char32_t code) {
    // A tag can ask for zero or a negative size, so the scale is bounded before use.
    const float scale = std::clamp(scale_, 0.05f, 10.0f);
    // Raised text is 0.6 as large and 0.15 em higher, and its offset shrinks along: a rise of 1
    // becomes 0.75. The jump is taken out as it is used, so it applies to one character.
    out_.push_back({code, raised_ ? scale * 0.6f : scale, rise_ * (raised_ ? 0.6f : 1) + (raised_ ? 0.15f : 0), color_,
                    std::exchange(position_, std::nullopt)});
  }

  /// False when `tag` is not one that we know.
  bool Apply(std::string_view tag) {
    if (tag == "br") {
      Put('\n');
    } else if (tag == "sup" || tag == "/sup") {
      raised_ = tag == "sup";
    } else if (const auto color = ColorOf(tag); color || tag == "/color") {
      // Empty for the closing tag, which brings back the text's own paint.
      color_ = color;
    } else if (const auto size = NumberOf(tag, "size=", ""); size || tag == "/size") {
      // Turned into a factor: size 60 in a text of size 40 is 1.5.
      scale_ = size.value_or(fontSize_) / fontSize_;
    } else if (const auto percent = NumberOf(tag, "size=", "%")) {
      scale_ = *percent / 100;
    } else if (const auto ems = NumberOf(tag, "voffset=", "em"); ems || tag == "/voffset") {
      rise_ = ems.value_or(0);
    } else if (const auto position = NumberOf(tag, "pos=", "%")) {
      position_ = *position / 100;
    } else {
      return false;
    }
    return true;
  }

 private:
  float fontSize_;
  std::vector<StyledCharacter>& out_;
  float scale_ = 1;
  float rise_ = 0;
  bool raised_ = false;
  std::optional<Color> color_;
  std::optional<float> position_;
};

}  // namespace

void ReadPlainText(std::string_view text, std::vector<StyledCharacter>& out) {
  out.clear();
  while (!text.empty()) out.push_back({Utf8::Take(text)});
}

void ReadRichText(std::string_view markup, float fontSize, std::vector<StyledCharacter>& out) {
  constexpr size_t kLongestTag = 32;
  out.clear();
  Reader reader(fontSize, out);
  while (!markup.empty()) {
    // The closing bracket must be among the first 32 bytes, which bounds the search at each "<".
    const size_t close = markup.front() == '<' ? markup.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (close != std::string_view::npos && reader.Apply(markup.substr(1, close - 1))) {
      markup.remove_prefix(close + 1);
    } else {
      reader.Put(Utf8::Take(markup));
    }
  }
}

}  // namespace olvex
