#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace olvex {

/// A number written by a mask, held in place so that a play can show it without allocating.
///
/// In a mask "0" is a digit that is always written, "#" one that is written when it is significant, "." the decimal
/// point and "," asks for groups of thousands: "000,000", "0.00", "###.##". "N0" is "#,##0". Halves round away from
/// zero, and a float counts as its seven significant digits, so that 0.35f is a half.
class NumberText {
 public:
  template <class Number>
    requires std::is_arithmetic_v<Number>
  NumberText(Number value, std::string_view mask) {
    Write(static_cast<double>(value), std::same_as<Number, float> ? 7 : 15, mask);
  }

  std::string_view View() const { return {text_.data(), size_}; }
  operator std::string_view() const { return View(); }

 private:
  void Write(double value, int precision, std::string_view mask);
  void Append(char c);

  std::array<char, 48> text_{};
  std::size_t size_ = 0;
};

/// `FormatNumber(5, "000,000")` is "000,005". See `NumberText` for the masks.
template <class Number>
std::string FormatNumber(Number value, std::string_view mask) {
  return std::string(NumberText(value, mask).View());
}

}  // namespace olvex
