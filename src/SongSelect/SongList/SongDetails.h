#pragma once

#include <functional>

#include "Common/Ui/Buttons.h"
#include "SongSelect/SongList/ItemData.h"

namespace olvex {

/// The panel beside the song list: the selected song's jacket and its four difficulties to pick from.
class SongDetails : public Component {
 public:
  /// The part of the panel that is left for a screen's own buttons.
  static constexpr Rect kActions{28, 544, 420, 234};

  SongDetails();

  std::function<void(Difficulty)> onPick;

  /// Null shows that nothing is selected.
  void Show(const ItemData* item);
  Image& jacket() const { return jacket_; }

 private:
  struct Tile {
    Button* button = nullptr;
    Text* level = nullptr;
    Text* caption = nullptr;
    Object* lock = nullptr;
  };

  Tile AddTile(Difficulty eDiff);
  static void ShowTile(const Tile& tile, const ItemData& item, Difficulty eDiff);

  Image& jacket_;
  Text& charter_;
  Object& tileRow_;
  PerDifficulty<Tile> tiles_;
  Object& labPlate_;
  Text& labName_;
};

}  // namespace olvex
