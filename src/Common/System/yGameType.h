#pragma once

namespace olvex {

/// Where the songs' audio comes from.
struct yGameType {
  enum class GameType { Resources, Download };

  static inline GameType gameType = GameType::Download;
};

}  // namespace olvex
