#pragma once

#include <string>
#include <string_view>

#include "Platform/Draw/Graphic.h"
#include "Platform/Text/TextLayout.h"

namespace olvex {

/// Shows a text in its object's area. Replacing a short text allocates nothing.
class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style = {}, std::string_view text = {});

  /// Shown letter for letter: the way for anything that came from a player or a peer.
  void SetText(std::string_view text) { Set(text, false); }
  /// For our own texts with tags; see `ReadRichText`.
  void SetRichText(std::string_view markup) { Set(markup, true); }
  /// As it was set, tags and all.
  const std::string& GetText() const { return text_; }
  /// As the player reads it.
  std::string ShownText();

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetPaint(const Paint& paint) { style_.paint = paint; }

  float PreferredWidth() { return Layout().PreferredSize().x; }
  const TextLayout& Layout();

  void Draw(Painter& painter) override;

 private:
  void Set(std::string_view text, bool rich);
  void DrawGlyphs(Painter& painter, bool asShadow);

  TextStyle style_;
  std::string text_;
  bool rich_ = false;

  std::vector<StyledCharacter> characters_;
  TextLayout layout_;
  Vec2 laidOutIn_{0};
  /// Of the fonts; 0 when the layout is out of date.
  int laidOutRevision_ = 0;
};

}  // namespace olvex
