#pragma once

#include "Result/Frame/ResultBase.h"
#include "Result/Frame/SongDataFrameController.h"

namespace olvex {

/// The layout that the full-screen results share. Its score appears on "ScoreOpen" and its buttons on "ButtonIn".
struct ResultPage {
  enum class Retry { Offered, Withheld };

  ResultPage(Scene& scene, const ui::Words& caption, Retry retry,
             PlayModes playmode = ResultParameter::Instance().GetPlayMode());

  /// Shows the hand-off's song and adds the unlock window, for a controller that is built on `ResultBase`.
  ResultBase::Refs Frame();

  ui::Page page;
  tUserTab& userTab;
  Object& panels;
  SongDataFrameController& song;
  /// What the score panel holds; its lower right corner is free.
  Object& score;
  ResultWindow& window;
  Object& buttons;
  Button& copyButton;
  Button& shareButton;
  Button* retryButton;
  Button& nextButton;
  tClipboadFade& clipboard;
  Animator& animator;
};

/// Where the EX lamps go in `ResultPage::score`.
inline constexpr Rect kExLampsPlace{456, 462, 556, 44};

}  // namespace olvex
