/*
 * Checks number masks and Unicode helpers against tables of expected texts. In a mask, 0 forces a
 * digit and # shows one only if it is needed.
 */
#include <gtest/gtest.h>

#include "Platform/Text/NumberFormat.h"
#include "Platform/Text/Unicode.h"

namespace olvex {
namespace {

TEST(NumberFormat, FollowsTheMask) {
  const struct {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {5, "000,000", "000,005"},
      {1000000, "000,000", "1,000,000"},
      {12, "0000000", "0000012"},
      {0, "###", ""},
      {0, "0", "0"},
      {2.5, "###", "3"},
      {0.5, "0", "1"},
      {999.5, "#,###,###", "1,000"},
      {0, "N0", "0"},
      {-1234567, "N0", "-1,234,567"},
      {0.05, "###.##", ".05"},
      {98.5, "###.##", "98.5"},
      {100, "###.##", "100"},
      {9.996, "0.00", "10.00"},
      {-0.004, "0.00", "0.00"},
      {-0.005, "0.00", "-0.01"},
      {1e-9, "0.0", "0.0"},
      {7.25, "00.000", "07.250"},
  };
  // Halves round away from zero, so 2.5 gives 3 and -0.005 gives -0.01. A result of zero loses its
  // minus sign.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.value << " as " << c.mask;
  // As a float, 0.35 is slightly below 0.35, yet it must round like the decimal.
  EXPECT_EQ(FormatNumber(0.35f, "0.0"), "0.4");
  EXPECT_EQ(FormatNumber(2147483647, "N0"), "2,147,483,647");
}

TEST(Unicode, ComposesSearchesAndSortsAsAReaderWould) {
  EXPECT_EQ(Unicode::Nfc("か\u3099"), "が");
  // Composition, case and character width are all ignored.
  EXPECT_TRUE(Unicode::ContainsIgnoringCase("Café Ｏwls", "E\u0301 OWL"));
  EXPECT_FALSE(Unicode::ContainsIgnoringCase("Owls", "owls!"));
  EXPECT_LT(Unicode::Collate("aurora", "Zenith"), 0);
  // The byte order mark is dropped, and the cut-off sequence becomes one replacement character
  // without swallowing the y.
  EXPECT_EQ(Unicode::FromBytes("\xEF\xBB\xBFx\xE3\x81y\xFF"), "x\uFFFDy\uFFFD");
}

}  // namespace
}  // namespace olvex
