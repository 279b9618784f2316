#pragma once

#include "Platform/Core/Settings.h"
#include "Platform/Scene/Object.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

/// A window of links to the tutorial pages on the web.
class tTutorialMenu : public Component {
 public:
  explicit tTutorialMenu(Object& menuWindow) : menuWindow_(menuWindow) {}

  void Open() { menuWindow_.SetActive(true); }
  void Close() { menuWindow_.SetActive(false); }
  void TutorialLink1() { Desktop::OpenUrl(Settings::Instance().tutorialPage1); }
  void TutorialLink2() { Desktop::OpenUrl(Settings::Instance().tutorialPage2); }
  void TutorialLink3() { Desktop::OpenUrl(Settings::Instance().tutorialPage3); }

 private:
  Object& menuWindow_;
};

}  // namespace olvex
