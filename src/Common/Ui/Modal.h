#pragma once

#include <functional>

#include "Common/Ui/Buttons.h"
#include "Platform/Scene/Animator.h"

namespace olvex::ui {

/// A panel over the dimmed screen, which eases in and out. It opens whenever its object becomes active.
class Modal : public Component {
 public:
  struct Refs {
    Object& panel;
    Object& body;
    Text& title;
  };

  explicit Modal(Refs refs);

  void Open();
  /// Touches pass through at once; the object turns inactive when the panel has faded.
  void Close();
  /// Closes a window that was made for one use, and then destroys it.
  void Dismiss();
  bool IsOpen() const { return object().IsActiveSelf() && object().takesTouches; }

  Object& Panel() const { return refs_.panel; }
  /// The panel's area under the title, inside its margins.
  Object& Body() const { return refs_.body; }
  Text& Title() const { return refs_.title; }

  /// Adds the button "Close" at the top right. Without a handler it closes the window.
  Button& AddCloseButton(std::function<void()> handler = {});
  /// Makes two triggers of a screen's animator open and close this window.
  void Follow(Animator& animator, std::string openTrigger, std::string closeTrigger);

 private:
  void OnEnable() override { Appear(); }
  void Appear();

  Refs refs_;
  Animator& animator_;
};

/// A closed window in the middle of `parent`, which should cover the canvas. Without a title the body starts at the
/// top.
Modal& Window(Object& parent, std::string name, Vec2 size, const Words& title = {});
/// A closed window with one text, the object "Text", and room under it for `buttonRoom` pixels of buttons.
Modal& Notice(Object& parent, std::string name, const Words& words, float buttonRoom = 0);

/// Covers the canvas and swallows every touch while it is active. It starts inactive.
Object& TapBlocker(Object& parent, std::string name = "TapBlocker");

}  // namespace olvex::ui
