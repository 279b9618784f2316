/*
 * Finds a caption's Japanese by its English text, in a table read from the assets. A missing file
 * gives an empty table, and a caption without a row stays English.
 */
#include "Common/Ui/Caption.h"

#include <map>
#include <sstream>

#include "Common/System/Language.h"
#include "Platform/Device/Assets.h"

namespace olvex {
namespace {

std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

std::map<std::string, std::string, std::less<>> ReadTable() {
  std::map<std::string, std::string, std::less<>> table;
  std::istringstream lines(Assets::Text("Captions.tsv").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    // The key is unescaped as well, to match captions with real line breaks. Of duplicate keys the
    // first row counts.
    if (tab != std::string::npos)
      table.emplace(WithLineBreaks(line.substr(0, tab)), WithLineBreaks(line.substr(tab + 1)));
  }
  return table;
}

}  // namespace

std::string_view Caption::View() const {
  if (LanguageManager::CurrentLanguage() != Language::Japanese) return english_;
  // Read once, at the first Japanese caption, and kept, since the returned views point into it.
  static const auto japanese = ReadTable();
  const auto row = japanese.find(english_);
  return row == japanese.end() ? english_ : row->second;
}

}  // namespace olvex
