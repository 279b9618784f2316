/*
 * Edits one line of text held as UTF-32, so that the caret and erasing step by whole code points,
 * and encodes it to UTF-8 for the label and the callbacks. Focus blurs the field that
 * `focusedField` names before it takes the keyboard. While focused, Update passes the frame's
 * keystrokes through Insert and Press, redraws, raises `onChanged` at most once and blurs last.
 * `caret_` stays between 0 and the text's length, which the inserts and erases rely on.
 */
#include "Platform/Controls/TextField.h"

#include "Platform/Controls/Pointer.h"
#include "Platform/Scene/Placement.h"
#include "Platform/Text/Utf8.h"

namespace olvex {
namespace {

// Blur leaves this set, so it may name a field that has already lost the keyboard; blurring that
// one again does nothing.
Ref<TextField> focusedField;

}  // namespace

TextField::TextField(Refs refs) : refs_(refs) { Redraw(); }

std::string TextField::GetText() const { return Utf8::Encode(text_); }

void TextField::SetText(std::string_view text) {
  // The text is emptied first so that Insert rebuilds it under the same filter and length limit as
  // typing.
  const std::u32string before = std::exchange(text_, {});
  caret_ = 0;
  Insert(text);
  Redraw();
  if (text_ != before && onChanged) onChanged(GetText());
}

void TextField::Focus() {
  if (focusedField && focusedField.Get() != this) focusedField->Blur();
  focusedField = this;
  focused_ = true;
  caret_ = text_.size();
  blinkStart_ = Time::Now();
  Input::Instance().textArea = PlacementOf(object()).ScreenRect();
  Redraw();
}

void TextField::Blur() {
  // OnDisable and Focus may blur a field twice; the exchange lets `onEndEdit` run once for each
  // time it had focus.
  if (!std::exchange(focused_, false)) return;
  Input::Instance().textArea.reset();
  Redraw();
  if (onEndEdit) onEndEdit(GetText());
}

void TextField::OnDestroy() {
  if (focused_) Input::Instance().textArea.reset();
}

void TextField::FocusNext() {
  std::vector<TextField*> fields;
  VisitActive(Scene::Instance(), [&](const Placement& placement) {
    auto* field = placement.object->Get<TextField>();
    // A field that is covered at its centre is skipped, but this one counts regardless, as the
    // search starts from it.
    if (field == this || (field != nullptr && Pointer::ControlAt(placement.ScreenRect().Centre()) == field)) {
      fields.push_back(field);
    }
  });
  // Next frame, or the other field would read this frame's Tab as well.
  const size_t index = std::find(fields.begin(), fields.end(), this) - fields.begin();
  // With three fields and this one at index 2, (2 + 1) % 3 gives 0, the first.
  TextField* next = fields[(index + 1) % fields.size()];
  next->Invoke(0, [next] {
    if (next->object().IsActive()) next->Focus();
  });
}

void TextField::Insert(std::string_view text) {
  for (const char32_t character : Utf8::Decode(text)) {
    if (character >= ' ' && character != 0x7f && text_.size() < maxLength) text_.insert(caret_++, 1, character);
  }
}

void TextField::Press(Key key) {
  if (key == Key::Backspace && caret_ > 0) text_.erase(--caret_, 1);
  // At the end of the text this erases nothing, so it needs no guard.
  if (key == Key::Delete) text_.erase(caret_, 1);
  if (key == Key::Left && caret_ > 0) --caret_;
  if (key == Key::Right && caret_ < text_.size()) ++caret_;
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End) caret_ = text_.size();
  if (key == Key::Tab) FocusNext();
}

void TextField::Update() {
  if (!focused_) return;
  const std::u32string before = text_;
  bool leaves = false;
  for (const Input::Keystroke& stroke : Input::Instance().Keystrokes()) {
    Insert(stroke.text);
    Press(stroke.key);
    leaves |= stroke.key == Key::Return || stroke.key == Key::Escape;
    blinkStart_ = Time::Now();
  }
  for (const Touch& touch : Input::Touches()) {
    leaves |= touch.phase == TouchPhase::Began && Pointer::ControlAt(touch.position) != this;
  }
  Redraw();
  // This comes before Blur, so `onChanged` precedes `onEndEdit`.
  if (text_ != before && onChanged) onChanged(GetText());
  if (leaves) Blur();
}

void TextField::Redraw() {
  const std::u32string composing = focused_ ? Utf8::Decode(Input::Instance().composition) : U"";
  std::u32string shown = std::u32string(text_).insert(caret_, composing);
  if (isPassword) shown.assign(shown.size(), U'•');

  float caretX = 0;
  if (focused_) {
    // The label first gets just the text up to the caret, to measure where the caret stands.
    refs_.label.SetText(Utf8::Encode(shown.substr(0, caret_ + composing.size())));
    caretX = refs_.label.PreferredWidth();
  }
  refs_.label.SetText(Utf8::Encode(shown));
  Object& label = refs_.label.object();
  // With a label 300 wide, a caret 4 wide and `caretX` 350, the label shifts to -54 and the caret
  // lands at 296.
  label.position.x = std::min(0.0f, label.rect.w - refs_.caret.rect.w - caretX);
  refs_.caret.position.x = label.position.x + caretX;
  refs_.caret.SetActive(focused_ && std::fmod(Time::Now() - blinkStart_, 1.0) < 0.6);
  refs_.placeholder.SetActive(shown.empty());
  refs_.focusFrame.SetActive(focused_);
}

}  // namespace olvex
