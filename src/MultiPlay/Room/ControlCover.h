#pragma once

#include "Common/Ui/Widgets.h"
#include "Platform/Controls/Control.h"

namespace olvex {

/// Lies over a bright button that cannot be used yet, and takes its taps.
inline Object& AddControlCover(Object& parent, std::string name, Rect rect, const ui::Words& words) {
  Object& cover = ui::Panel(parent, std::move(name), rect, {Outline::Cut, ui::kPanel, ui::kLine, 2, 24});
  cover.Add<Blocker>();
  const TextStyle dim = ui::kHeading.Sized(42).Spaced(0.1f).Painted(Mix(ui::kLine, ui::kQuiet, 0.5f)).Centred();
  ui::Label(cover, "Text", cover.Area().Inset(16, 0), words, dim);
  return cover;
}

}  // namespace olvex
