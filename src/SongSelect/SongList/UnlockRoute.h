#pragma once

#include <string_view>

#include "SongSelect/SongList/ItemData.h"

namespace olvex {

/// Where a locked chart can be earned, as its row's link says it.
struct UnlockRoute {
  std::string_view caption;
  std::string_view symbol;
  /// Empty when the link does not leave the song select.
  std::string_view scene;

  /// The caption is empty when the row's chart is not locked.
  static UnlockRoute Of(const ItemData& row);
};

}  // namespace olvex
