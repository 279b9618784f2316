/*
 * Checks markup, font fallback, shrinking and line breaking on texts placed on a test stage. The
 * fixture sets the fonts before a text is made, as the layout depends on them.
 */
#include <gtest/gtest.h>

#include "Platform/Text/Text.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

class Texts : public testing::Test {
 protected:
  Texts() { Fonts::Instance().Use({{{"M PLUS 1", "Noto Sans CJK JP"}, {"Play"}, {"Play"}}}); }

  Text& Make(const TextStyle& style, Vec2 size, std::string_view text = {}) {
    return stage.Canvas().AddChild("Text", Rect{0, 0, size.x, size.y}).Add<Text>(style, text);
  }

  test::Stage stage;
};

TEST_F(Texts, TagsStyleOurOwnTextAndStayLiteralInAPlayers) {
  constexpr std::string_view kMarkup = "a<color=#ff0000>b<size=56>c</size><br><pos=50%><voffset=1em>d<sup>e<x><size=>";
  Text& text = Make({.size = 28}, {400, 200}, kMarkup);
  // Text given to the constructor is shown as it stands. Markup takes effect only through
  // SetRichText.
  EXPECT_EQ(text.ShownText(), kMarkup);

  text.SetRichText(kMarkup);
  // The unknown tag and the size without a value are no valid markup and stay visible.
  EXPECT_EQ(text.ShownText(), "abc\nde<x><size=>");
  const auto glyphs = text.Layout().Glyphs();
  EXPECT_EQ(glyphs[2].size, 56);
  // The line break takes index 3, so this is the d, placed at 50% of 400.
  EXPECT_EQ(glyphs[4].pen.x, 200);
  EXPECT_GT(glyphs[4].pen.y, glyphs[0].pen.y);
  EXPECT_LT(glyphs[5].size, 28);

  std::vector<StyledCharacter> characters;
  ReadRichText(kMarkup, 28, characters);
  EXPECT_EQ(characters[0].color, std::nullopt);
  EXPECT_EQ(characters[1].color, Color::Hex(0xff0000));
  EXPECT_EQ(characters[4].rise, 1);
}

TEST_F(Texts, EveryLanguageFindsItsGlyphs) {
  // Glyph index 0 is a font's sign for a missing character.
  for (const auto& glyph : Make({}, {900, 60}, "Aあ漢简體한★→").Layout().Glyphs()) EXPECT_NE(glyph.index, 0);
}

TEST_F(Texts, LongTextShrinksNoFurtherThanIsReadableAndStaysInItsArea) {
  const TextLayout& layout = Make({.size = 40}, {200, 60}, "A title that is far too long for its place").Layout();
  EXPECT_EQ(layout.Glyphs()[0].size, TextLayout::kSmallestSize);
  // The smallest size is still too wide, so the layout has to bring the line into 200 by other
  // means.
  EXPECT_NEAR(layout.Bounds().w, 200, 0.01);
}

TEST_F(Texts, LinesBreakBetweenWordsAndNeverBeforeAFullStop) {
  const auto lineStarts = [&](std::string_view words, float width) {
    std::vector<std::uint32_t> starts;
    for (const auto& glyph : Make(TextStyle{.size = 20}.Wrapped(), {width, 400}, words).Layout().Glyphs()) {
      // A pen at x 0 marks the first glyph of a line.
      if (glyph.pen.x == 0) starts.push_back(glyph.character);
    }
    return starts;
  };
  EXPECT_EQ(lineStarts("alpha bravo charlie", 90), (std::vector<std::uint32_t>{0, 6, 12}));
  // Four characters of 20 fit into 85, but then the full stop would open the next line, so the
  // fourth moves down with it.
  EXPECT_EQ(lineStarts("あいうえ。お", 85), (std::vector<std::uint32_t>{0, 3}));
}

}  // namespace
}  // namespace olvex
