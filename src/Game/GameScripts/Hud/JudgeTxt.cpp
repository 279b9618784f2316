/*
 * Swaps in the picture for a code and restarts its pop and timer, so a new code replaces one still
 * showing.
 */
#include "Game/GameScripts/Hud/JudgeTxt.h"

#include <fmt/format.h>

namespace olvex {

JudgeTxt::JudgeTxt(std::string_view family, int count, float expansionSize) : pop_{expansionSize} {
  for (int code = 0; code < count; ++code) judgeSpr_.push_back(Pictures::Load(fmt::format("{}{}", family, code)));
}

void JudgeTxt::ChangeTxt(int code) {
  // A code without a picture throws here, before the timer or the pop is touched.
  sprite = judgeSpr_.at(code);
  timer_ = 0;
  pop_.Start(object());
}

void JudgeTxt::Update() {
  pop_.Shrink(object());
  timer_ += Time::Delta();
  // Without a `deleteTime` the picture is not removed here.
  if (deleteTime && timer_ >= *deleteTime) DeleteTxt();
}

}  // namespace olvex
