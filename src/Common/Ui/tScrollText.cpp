/*
 * Rests a label in its mask, or runs it leftwards in a loop once it is at least as wide.
 * TextChangeAuto sets and measures the text, then PlayTxt compares that stored width with the
 * mask, and Update moves the label only while play is set.
 */
#include "Common/Ui/tScrollText.h"

#include "Platform/Text/Unicode.h"

namespace olvex {

void tScrollText::Awake() {
  if (play) TextChangeAuto(text.GetText());
}

void tScrollText::Measure() {
  width_ = text.PreferredWidth();
  object().rect = object().Parent()->Area().Centred(width_, object().rect.h);
}

// With a mask of 200 and a text of 300, slack is -50, so x is padding + 50 and the text starts
// padding inside the mask's left edge.
float tScrollText::RestingPlace() const {
  const float slack = (MaskWidth() - width_) / 2;
  if (slack < 0 || rest_ == Align::Left) return padding - slack;
  return rest_ == Align::Right ? slack - padding : 0;
}

void tScrollText::TextChangeAuto(std::string_view value) {
  const std::string normalised = Unicode::Nfc(value);
  const bool isNew = normalised != text.GetText();
  text.SetText(normalised);
  Measure();
  // An overlong text that is set again unchanged keeps its x, so its scroll does not start over.
  if (isNew || width_ <= MaskWidth()) object().position.x = RestingPlace();
  PlayTxt();
}

void tScrollText::CenterUpdate() {
  Measure();
  object().position.x = RestingPlace();
}

void tScrollText::StopTxt() {
  play = false;
  CenterUpdate();
}

void tScrollText::Update() {
  constexpr float kPixelsPerSpeed = 14;
  if (!play) return;
  const float outside = (width_ + MaskWidth()) / 2;
  float& x = object().position.x;
  x -= kPixelsPerSpeed * speed * Time::Delta();
  if (x < -outside) x = outside;
}

tScrollText& ui::Marquee(Object& parent, std::string name, Rect rect, const TextStyle& style) {
  Object& mask = parent.AddChild(std::move(name), rect);
  mask.clips = true;
  Text& label = Label(mask, "Text", mask.Area(), {}, style.Centred().Spilling());
  return label.object().Add<tScrollText>(label, style.align);
}

}  // namespace olvex
