#pragma once

#include <string_view>

#include "Platform/Scene/Object.h"

namespace olvex {

/// The "copied" notice, which fades away by itself.
class tClipboadFade : public Component {
 public:
  float alpha = 1;

  /// Puts `text` on the clipboard and shows the notice.
  void Copy(std::string_view text);

 private:
  void Update() override;
};

/// Just above the first button of the bottom row.
tClipboadFade& AddClipboardNotice(Object& parent);

}  // namespace olvex
