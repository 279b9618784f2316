#pragma once

#include <string>

#include "Common/Ui/tScrollText.h"
#include "Platform/Controls/GridView.h"

namespace olvex {

/// One anomaly of the encyclopedia, or one phase of a result.
struct EightIhenItemData {
  int IhenID = 0;
  int IhenLevel = 0;
  std::string IhenStr;
  /// Shows the check mark.
  bool IsClear = false;
  /// Otherwise the name is withheld and taps tell nothing.
  bool IsVisible = false;
};

/// Shows an anomaly's level and name.
class EightIhenCell : public ListCell<EightIhenItemData> {
 public:
  struct Refs {
    ui::Badge level;
    tScrollText& scrollText;
    Text& number;
    Object& isClearObject;
    /// Takes the check mark's place in a result.
    Object& isFailedObject;
  };

  enum class Use { Encyclopedia, Result };

  EightIhenCell(Refs refs, Use use) : refs_(refs), use_(use) {}

  void UpdateContent(const EightIhenItemData& itemData) override;

 private:
  Refs refs_;
  Use use_;
};

using EightIhenGridView = GridView<EightIhenItemData>;

EightIhenGridView& AddIhenGrid(Object& parent, Rect rect, int columns, EightIhenCell::Use use);

}  // namespace olvex
