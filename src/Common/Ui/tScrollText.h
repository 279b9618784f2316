#pragma once

#include "Common/Ui/Widgets.h"

namespace olvex {

/// A one-line label inside a clipping mask, which scrolls when it is too long for it.
class tScrollText : public Component {
 public:
  /// `text` is this object's label, centred on its parent, the mask.
  tScrollText(Text& text, Align rest) : text(text), rest_(rest) {}

  Text& text;
  float padding = 0;
  float speed = 6;
  bool play = false;

  void TextChangeAuto(std::string_view value);
  void PlayTxt() { play = width_ >= MaskWidth(); }
  void CenterUpdate();
  void StopTxt();

 private:
  void Awake() override;
  void Update() override;
  void Measure();
  float MaskWidth() const { return object().Parent()->rect.w; }
  /// Where the middle of the label is when its start, or else its alignment, is to be seen.
  float RestingPlace() const;

  Align rest_;
  float width_ = 0;
};

namespace ui {
/// A short text rests as `style` aligns it.
tScrollText& Marquee(Object& parent, std::string name, Rect rect, const TextStyle& style = kBody);
}  // namespace ui

}  // namespace olvex
