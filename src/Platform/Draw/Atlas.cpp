/*
 * Packs pixel blocks into square pages by filling shelves, which are rows of fixed height, from
 * left to right. Adding an entry pads it, finds it a place, which may open another page, and
 * writes it to whichever page is then current. Shelves describe the current page alone; earlier
 * pages take no more entries until the whole atlas is cleared.
 */
#include "Platform/Draw/Atlas.h"

#include <array>
#include <cstring>

namespace olvex {
namespace {

constexpr int kPageSide = 2048;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;

}  // namespace

// The scratch buffer fits the largest entry with its rim, 514 by 514 pixels; `Add` relies on its
// callers to keep to `kLargestEntry`.
Atlas::Atlas() : padded_((kLargestEntry + 2) * (kLargestEntry + 2) * 4) {
  pages_.reserve(8);
  shelves_.reserve(kPageSide / kShelfStep);
  Clear();
}

void Atlas::Clear() {
  // The constructor's call makes the first generation 1, so a picture level that starts at 0 does
  // not count as packed.
  ++generation_;
  current_ = -1;
  OpenPage();
}

void Atlas::OpenPage() {
  // Pages outlive `Clear`, so a texture is created only when no page is left over to write on
  // again.
  if (++current_ == static_cast<int>(pages_.size())) pages_.emplace_back(glm::ivec2(kPageSide), nullptr);
  std::array<std::uint8_t, kWhiteSide * kWhiteSide * 4> white;
  white.fill(255);
  pages_[current_].Write({0, 0}, glm::ivec2(kWhiteSide), white.data());
  shelves_.assign(1, {0, kShelfStep, kWhiteSide});
}

Region Atlas::White(unsigned texture) const {
  const bool isPage = std::any_of(pages_.begin(), pages_.end(), [&](const Texture& it) { return it.Id() == texture; });
  constexpr float kMiddle = kWhiteSide / 2.0f / kPageSide;
  return {isPage ? texture : pages_.front().Id(), {kMiddle, kMiddle, 0, 0}};
}

glm::ivec2 Atlas::Allot(glm::ivec2 size) {
  // A height of 21 rounds up to 24 and suits shelves from 24 to 36 high, which limits the space
  // lost above low entries.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (suits && shelf.used + size.x <= kPageSide) return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
  }
  // A new page starts with the white square's shelf alone, so the shelf added next lies at row 8.
  if (shelves_.back().y + shelves_.back().height + height > kPageSide) OpenPage();
  shelves_.push_back({shelves_.back().y + shelves_.back().height, height, size.x});
  return {0, shelves_.back().y};
}

Region Atlas::Add(glm::ivec2 size, const std::uint8_t* pixels) {
  // The edge pixels are repeated all round, so that filtering never reaches a neighbour.
  const glm::ivec2 outer = size + 2;
  for (int y = 0; y < outer.y; ++y) {
    const std::uint8_t* in = pixels + std::clamp(y - 1, 0, size.y - 1) * size.x * 4;
    std::uint8_t* out = &padded_[y * outer.x * 4];
    std::memcpy(out, in, 4);
    std::memcpy(out + 4, in, size.x * 4);
    std::memcpy(out + (size.x + 1) * 4, in + (size.x - 1) * 4, 4);
  }
  const glm::ivec2 at = Allot(outer);
  pages_[current_].Write(at, outer, padded_.data());
  constexpr float kTexel = 1.0f / kPageSide;
  return {pages_[current_].Id(), {(at.x + 1) * kTexel, (at.y + 1) * kTexel, size.x * kTexel, size.y * kTexel}};
}

}  // namespace olvex
