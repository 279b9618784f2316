#pragma once

namespace olvex {

/// The emblem that a DAN grade has earned. Gold asks for a medal above `Medal::Clear`.
struct DanEmblemStatus {
  /// By any one course of the grade.
  bool IsClear = false;
  bool IsGoldClear = false;
  /// By all of them.
  bool IsFrame = true;
  bool IsGoldFrame = true;
};

namespace DanEmblemManager {

DanEmblemStatus GetDanStatus(int danCount);

}  // namespace DanEmblemManager

}  // namespace olvex
