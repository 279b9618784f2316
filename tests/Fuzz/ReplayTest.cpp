/*
 * Feeds stored inputs to the fuzz targets, whole and truncated, and expects no exception.
 */
#include <gtest/gtest.h>

#include "Platform/Device/Files.h"
#include "fuzz/Targets.h"

namespace olvex {
namespace {

TEST(Corpus, EveryReaderSurvivesItsInputsWholeAndCutShort) {
  for (const auto& [name, target] : fuzz::Targets()) {
    const auto inputs = Files::List(std::filesystem::path(OLVEX_CORPUS) / name);
    // Without this, an empty folder would pass with nothing tried.
    EXPECT_FALSE(inputs.empty()) << name;
    for (const auto& input : inputs) {
      const std::string bytes = Files::Read(input).value();
      // Ten bytes are tried as 10, 6 and 3.
      for (const size_t length : {bytes.size(), bytes.size() * 2 / 3, bytes.size() / 3}) {
        EXPECT_NO_THROW(target(std::string_view(bytes).substr(0, length))) << input;
      }
    }
  }
}

}  // namespace
}  // namespace olvex
