/*
 * Joins the title's controls to the parts that do the work: windows, light mode and
 * `TitleManager`. Handlers are called either by buttons bound to them or through `Tap`, which
 * picks them by name.
 */
#pragma once

#include "Common/System/DisplayModes.h"
#include "Common/Ui/TapRay.h"
#include "Title/TitleManager.h"

namespace olvex {

/// The title's settings panel and links, and the taps on its named objects.
class TitleInput : public Component {
 public:
  struct Refs {
    // All four are held by reference and must live as long as this component.
    TitleManager& titleManager;
    LightModeChange& lightModeChange;
    ui::Modal& setting;
    ui::Modal& passResetWindow;
  };

  explicit TitleInput(Refs refs) : refs_(refs) {}

  void SettingOpen() { refs_.setting.Open(); }
  void SettingClose();
  void Credit();
  void Zikkyou();
  void HelpTranslate();
  void ContactTap();
  void PassResetTap();
  void LightMode() { refs_.lightModeChange.ChangeLightMode(); }
  void CashDelete() { refs_.titleManager.CashClear(); }
  // The erasing runs as a task of the title manager, which also owns the dialog and the loading
  // cover.
  void CashYes() { refs_.titleManager.StartTask(refs_.titleManager.CashYes()); }
  void CashNo() { refs_.titleManager.CashNo(); }

 private:
  void Update() override;
  void Tap(Object& hit);

  Refs refs_;
  TapRay taps_{0.2f};
};

}  // namespace olvex
