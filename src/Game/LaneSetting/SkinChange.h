#pragma once

#include "Game/GameScripts/Field/NoteLook.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// A sample note that wears the player's skin and note height.
class SkinChange : public Image {
 public:
  /// `skinType` is the picture to wear, such as `&NoteLook::hold`.
  explicit SkinChange(Sprite NoteLook::*skinType) : skinType_(skinType) {}

  void SkinLoad(const NoteLook& look) {
    sprite = look.*skinType_;
    if (skinType_ != &NoteLook::longBody) object().rect.h = look.height;
  }

 private:
  Sprite NoteLook::*skinType_;
};

}  // namespace olvex
