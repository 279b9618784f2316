#pragma once

#include "Platform/Controls/Choice.h"

namespace olvex {

/// The language drop-down, and the choice of a language on the first start.
class tLocalize : public Component {
 public:
  static constexpr int kNotChosen = 99;

  explicit tLocalize(Dropdown& dropdown) : dropdown_(dropdown) {}

  void ChangeLanguage();

  static int LoadLanguage();
  static void SaveLanguage(int language);
  /// Speaks the stored language, having stored the device's if there is none.
  static void ApplyStoredLanguage();

 private:
  void Awake() override;

  Dropdown& dropdown_;
};

}  // namespace olvex
