#pragma once

#include <functional>

#include "Platform/Scene/Animator.h"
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

class tWindowClose : public Component {
 public:
  void Close() { object().SetActive(false); }
};

/// Opens and closes a tab through its animator.
class SortTab : public Component {
 public:
  explicit SortTab(Animator& anim) : anim_(anim) {}

  void Open() { anim_.SetTrigger("Open"); }
  void Close() { anim_.SetTrigger("Close"); }

 private:
  Animator& anim_;
};

/// Marks an object that a screen finds by casting a ray, and tells a listener when the screen has hit it.
class CellButton : public Component {
 public:
  std::function<void(Object&)> Click;
};

/// Keeps its object out of the running game.
class tDebugObject final : public Component {
  void Awake() override { object().Destroy(); }
};

}  // namespace olvex
