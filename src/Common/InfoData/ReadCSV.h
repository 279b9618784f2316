#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Device/Assets.h"

namespace olvex {

/// Splits the built-in tables. Empty lines and empty cells do not exist.
struct ReadCSV {
  static std::vector<std::vector<std::string>> CsvRead(const std::string& filePass) {
    const auto text = Assets::Text(filePass + ".csv");
    if (!text) throw std::runtime_error(filePass + ".csv is missing");
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(*text, "\r\n")) rows.push_back(Split(line, ","));
    return rows;
  }

 private:
  static std::vector<std::string> Split(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    for (size_t at = 0; (at = text.find_first_not_of(separators, at)) != std::string::npos;
         at += pieces.back().size()) {
      pieces.push_back(text.substr(at, text.find_first_of(separators, at) - at));
    }
    return pieces;
  }
};

}  // namespace olvex
