#pragma once

#include <string>

#include "Common/Ui/Widgets.h"

namespace olvex {

/// A label that makes its room now, so that neither appearing nor changing in the middle of a play allocates.
inline void RoomyLabel(Object& parent, const char* name, Rect rect, const TextStyle& style,
                       std::string_view text = {}) {
  constexpr std::size_t kRoom = 256;
  Text& label = ui::Label(parent, name, rect, std::string(kRoom, '0'), style);
  label.Layout();
  label.SetText(text);
}

}  // namespace olvex
