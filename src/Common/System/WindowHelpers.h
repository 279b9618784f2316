#pragma once

#include <functional>

#include "Platform/Scene/Component.h"
#include "Platform/Text/Text.h"

namespace olvex {

/// A notice whose text is set from outside.
class TextBox : public Component {
 public:
  explicit TextBox(Text& text) : text_(text) {}

  void Generate(std::string_view message) { text_.SetText(message); }

 private:
  Text& text_;
};

/// Marks an object that a screen finds by casting a ray, and tells a listener when the screen has hit it.
class CellButton : public Component {
 public:
  std::function<void(Object&)> Click;
};

}  // namespace olvex
