/*
 * Bundles references to the canvas objects that BuildEightScene hands on to the judge, the life
 * bar, the game manager and the anomaly manager.
 */
#pragma once

#include <array>

#include "Eight/Play/EightJudgeTxt.h"
#include "Game/GameScripts/Hud/JudgeTxt.h"
#include "Game/GameScripts/Hud/TextChange.h"
#include "Platform/Controls/Button.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// What the play shows on the canvas.
struct EightHud {
  TextChange& phaseText;
  Text& lifeCount;
  TextChange& comboTxt;
  // Both labels show each grade, one among the notes' feedback and one at the side.
  std::array<EightJudgeTxt*, 2> judgeTxt;
  JudgeTxt& flTxt;
  Animator& infoWindow;
  Text& infoTextMain;
  Text& infoTextSub;
  Button& rewind;
  Object& retryImage;
  Text& hint;
  Object& retryBlock;
  Animator& damageFlame;
};

EightHud AddEightHud(Scene& scene, std::string_view levelLabel);

}  // namespace olvex
