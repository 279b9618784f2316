#include <regex>

#include <gtest/gtest.h>

#include "Platform/Device/Files.h"

namespace olvex {
namespace {

/// The English of each `Caption("...")` and `Caption name("...")`, with the literals that follow each other joined.
std::set<std::string> CaptionsInSource(const std::filesystem::path& folder) {
  const std::regex use(R"re(Caption(?: \w+)?[({]((?:\s*"(?:[^"\\]|\\.)*")+))re");
  const std::regex seam(R"re("\s+")re");
  std::set<std::string> captions;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string code = entry.is_regular_file() ? Files::Read(entry).value() : "";
    for (size_t at = 0; (at = code.find("Caption", at)) != std::string::npos; ++at) {
      std::smatch match;
      if (!std::regex_search(code.begin() + at, code.end(), match, use, std::regex_constants::match_continuous))
        continue;
      const std::string literal = std::regex_replace(match.str(1), seam, "");
      const size_t start = literal.find('"') + 1;
      captions.insert(literal.substr(start, literal.size() - start - 1));
    }
  }
  return captions;
}

TEST(Captions, TheTableHasOneJapaneseRowForEachCaptionAndNoOthers) {
  const std::filesystem::path root = OLVEX_SOURCE;
  std::set<std::string> untranslated = CaptionsInSource(root / "src");
  std::istringstream table(Files::Read(root / "content/app/Captions.tsv").value());
  for (std::string row; std::getline(table, row);) {
    const size_t tab = row.find('\t');
    ASSERT_LT(tab, row.size() - 1) << row;
    EXPECT_EQ(untranslated.erase(row.substr(0, tab)), 1) << "unused or repeated: " << row;
  }
  for (const std::string& caption : untranslated) ADD_FAILURE() << "no row for: " << caption;
}

}  // namespace
}  // namespace olvex
