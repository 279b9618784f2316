/*
 * Writes a number by a mask into a fixed buffer, working on decimal digits. The mask is reduced to
 * digit counts, the magnitude is split into digits and rounded to the last place the mask allows,
 * and the places are then written from the highest down. Characters beyond the buffer's end are
 * dropped.
 */
#include "Platform/Text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace olvex {
namespace {

struct Mask {
  int wholeDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// Counts characters and ignores their order: "000,000" gives six whole digits and grouping, "0.##"
// one whole digit and zero to two decimals.
Mask ParseMask(std::string_view text) {
  if (text == "N0") text = "#,##0";
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .maxDecimals = static_cast<int>(fraction.size()),
          .grouped = whole.find(',') != std::string_view::npos};
}

/// A magnitude as decimal digits, so that it rounds as it reads and not as its binary form does.
class Decimal {
 public:
  Decimal(double magnitude, int precision) {
    std::array<char, 32> text{};
    std::to_chars(text.data(), &text.back(), magnitude, std::chars_format::scientific, precision - 1);
    const char* c = text.data();
    // The first digit stays 0, as room for a carry.
    for (std::size_t i = 1; *c != 'e'; ++c) {
      if (*c != '.') digits_[i++] = *c - '0';
    }
    // The place of the spare 0 in front: 123.45 reads 1.2345e+02, so this is 3 and `At(2)` finds
    // the 1.
    top_ = static_cast<int>(std::strtol(c + 1, nullptr, 10)) + 1;
  }

  /// The digit that counts 10 to the power `place`.
  int At(int place) const {
    const int index = top_ - place;
    return index >= 0 && index < kSize ? digits_[index] : 0;
  }

  // Looks at one digit below `place` only, then carries upwards through nines into the spare
  // digit: 9.99 rounded to place -1 becomes 10.0.
  void RoundTo(int place) {
    int carry = At(place - 1) >= 5 ? 1 : 0;
    for (int i = kSize - 1; i >= 0; --i) {
      if (top_ - i < place) {
        digits_[i] = 0;
      } else {
        digits_[i] += carry;
        carry = digits_[i] / 10;
        digits_[i] %= 10;
      }
    }
  }

  bool IsZero() const { return digits_ == decltype(digits_){}; }
  int Top() const { return top_; }

 private:
  static constexpr int kSize = 16;
  std::array<int, kSize> digits_{};
  int top_ = 0;
};

}  // namespace

void NumberText::Write(double value, int precision, std::string_view maskText) {
  const Mask mask = ParseMask(maskText);
  // Infinities and NaN are written as zero.
  Decimal number(std::isfinite(value) ? std::abs(value) : 0, precision);
  number.RoundTo(-mask.maxDecimals);

  // Starts high enough for both the number and the mask, then drops leading zeros the mask does
  // not ask for. With "###.##", 0.5 becomes ".5" and 0 writes nothing.
  int first = std::max(number.Top(), mask.wholeDigits - 1);
  while (first >= mask.wholeDigits && number.At(first) == 0) --first;
  int last = -mask.maxDecimals;
  while (last < -mask.minDecimals && number.At(last) == 0) ++last;

  // Decided after rounding, so -0.001 in "0.00" has no minus sign.
  if (value < 0 && !number.IsZero()) Append('-');
  for (int place = std::max(first, -1); place >= last; --place) {
    if (place == -1) Append('.');
    Append(static_cast<char>('0' + number.At(place)));
    if (mask.grouped && place > 0 && place % 3 == 0) Append(',');
  }
}

void NumberText::Append(char c) {
  if (size_ < text_.size()) text_[size_++] = c;
}

}  // namespace olvex
