#pragma once

#include <functional>
#include <string>

#include "Platform/Controls/Control.h"
#include "Platform/Input/Input.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// One line of text that the player edits. A tap gives it the keyboard; Return or a touch elsewhere takes it away.
class TextField : public Control {
 public:
  struct Refs {
    /// Spills within a parent that clips.
    Text& label;
    Object& placeholder;
    Object& caret;
    Object& focusFrame;
  };

  explicit TextField(Refs refs);

  /// Shows a dot for each character.
  bool isPassword = false;
  size_t maxLength = 100;
  std::function<void(const std::string&)> onChanged;
  /// The field has lost the keyboard.
  std::function<void(const std::string&)> onEndEdit;

  std::string GetText() const;
  /// Raises `onChanged` when the text differs.
  void SetText(std::string_view text);

  bool IsFocused() const { return focused_; }
  void Focus();
  bool IsTappable() const override { return true; }

 private:
  void OnTap() override { Focus(); }
  void Update() override;
  void OnDisable() override { Blur(); }
  void OnDestroy() override;
  void Blur();
  void FocusNext();
  void Insert(std::string_view text);
  void Press(Key key);
  void Redraw();

  Refs refs_;
  std::u32string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace olvex
