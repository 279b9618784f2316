/*
 * Carries out the title's links and the taps found by ray. `Update` polls for a hit and `Tap` acts
 * on it, by the object's own click handler, by its name, or by both. The web addresses come from
 * the settings.
 */
#include "Title/TitleInput.h"

#include "Common/System/WindowHelpers.h"
#include "Platform/Core/Settings.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void TitleInput::SettingClose() {
  // The reset window is opened from within the settings, so it must not stay behind when they
  // close.
  refs_.setting.Close();
  refs_.passResetWindow.Close();
}

void TitleInput::Credit() { Desktop::OpenUrl(Settings::Instance().creditsPage); }
void TitleInput::Zikkyou() { Desktop::OpenUrl(Settings::Instance().videoCreatorsPage); }
void TitleInput::HelpTranslate() { Desktop::OpenUrl(Settings::Instance().translationPage); }
void TitleInput::ContactTap() { Desktop::OpenUrl(Settings::Instance().contactPage); }
void TitleInput::PassResetTap() { Desktop::OpenUrl(Settings::Instance().passwordResetPage); }

void TitleInput::Update() {
  taps_.Poll([this](Object& hit) { Tap(hit); });
}

void TitleInput::Tap(Object& hit) {
  constexpr std::pair<std::string_view, void (TitleInput::*)()> kActions[] = {
      {"Translation", &TitleInput::HelpTranslate}, {"Credit", &TitleInput::Credit},   {"Zikkyou", &TitleInput::Zikkyou},
      {"CashDelete", &TitleInput::CashDelete},     {"CashYes", &TitleInput::CashYes}, {"CashNo", &TitleInput::CashNo},
      {"LightMode", &TitleInput::LightMode},
  };
  if (const auto* cell = hit.Get<CellButton>(); cell != nullptr && cell->Click) cell->Click(hit);
  // Names must match exactly: an object renamed in the scene falls silent here without an error.
  // Unknown names are ignored.
  for (const auto& [name, action] : kActions) {
    if (hit.name == name) (this->*action)();
  }
}

}  // namespace olvex
