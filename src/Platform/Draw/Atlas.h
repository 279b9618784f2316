#pragma once

#include <vector>

#include "Platform/Draw/Texture.h"

namespace olvex {

/// Packs small pictures and glyphs into a few shared textures, so that whole screens draw in a few calls.
/// Nothing is ever taken out: the atlas is emptied as a whole, and its users put back what they still draw.
class Atlas {
 public:
  static constexpr int kLargestEntry = 512;

  Atlas();

  Region Add(glm::ivec2 size, const std::uint8_t* pixels);
  /// Opaque white on `texture` when that is a page of the atlas, else on the first page.
  Region White(unsigned texture) const;

  /// Regions of earlier generations are void.
  int Generation() const { return generation_; }
  bool IsCrowded() const { return current_ >= 2; }
  void Clear();

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  void OpenPage();
  glm::ivec2 Allot(glm::ivec2 size);

  std::vector<Texture> pages_;
  int current_ = -1;
  std::vector<Shelf> shelves_;
  std::vector<std::uint8_t> padded_;
  int generation_ = 0;
};

}  // namespace olvex
