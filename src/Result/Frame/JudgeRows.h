#pragma once

#include "Common/Ui/Widgets.h"

namespace olvex {

/// The table of judge counts, at any size. Each text is the value of a row that is named after its grade.
struct JudgeRows {
  JudgeRows(Object& parent, Rect rect, float fontSize);

  /// Hides the optional rows that are not wanted, and spreads the others over the table.
  void Arrange(bool limitBreak, bool yellowJust, bool timing) const;

  Object& root;
  Text& limitBreakJustText;
  Text& pJustText;
  Text& justText;
  Text& goodText;
  Text& okText;
  Text& missText;
  Object& timingRow;
  Text& fastText;
  Text& lateText;
};

}  // namespace olvex
