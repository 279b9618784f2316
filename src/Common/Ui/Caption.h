#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace olvex {

/// A scene's text in English. The table Captions.tsv has its Japanese, and a test sees that it has every one.
class Caption {
 public:
  consteval explicit Caption(const char* english) : english_(english) {}

  /// In the language of the moment: Japanese, or else English.
  std::string_view View() const;
  operator std::string_view() const { return View(); }

  /// Fills the caption's "{}" or "{0}", "{1}" ...
  template <class... Args>
  std::string Format(const Args&... args) const {
    return fmt::format(fmt::runtime(View()), args...);
  }

 private:
  std::string_view english_;
};

}  // namespace olvex
