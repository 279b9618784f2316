/*
 * Shows a grade as a picture, taken from one of two sets loaded up front.
 */
#include "Eight/Play/EightJudgeTxt.h"

#include "Eight/Play/EightGameManager.h"

namespace olvex {

EightJudgeTxt::EightJudgeTxt() {
  for (std::size_t code = 0; code < judgeSpr_.size(); ++code) {
    judgeSpr_[code] = Pictures::Load(fmt::format("Play/Judge{}", code));
    judgeSprPop_[code] = Pictures::Load(fmt::format("Eight/JudgePop{}", code));
  }
}

void EightJudgeTxt::ChangeTxt(Judge judge) {
  // The grade's number is the index, so the pictures must be numbered in Judge's order.
  sprite = (EightGameManager::ihen == Ihen::PopJudgeWords ? judgeSprPop_ : judgeSpr_)[static_cast<int>(judge)];
  if (EightGameManager::ihen != Ihen::StillJudgeWords) pop_.Start(object());
}

}  // namespace olvex
