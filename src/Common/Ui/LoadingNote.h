#pragma once

#include "Common/Ui/Widgets.h"

namespace olvex::ui {

/// What an area shows until the server has filled it: a spinner over a line of text.
struct LoadingNote {
  LoadingNote(Object& parent, std::string name, Rect rect);

  void Hide() const { root.SetActive(false); }
  /// Stays up, and says why nothing has come.
  void Fail(const Words& reason) const;

  Object& root;
  Text& text;
};

}  // namespace olvex::ui
