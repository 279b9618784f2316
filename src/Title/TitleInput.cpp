#include "Title/TitleInput.h"

#include "Common/System/WindowHelpers.h"
#include "Platform/Controls/Pointer.h"
#include "Platform/Core/Settings.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Collider.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

void TitleInput::SettingClose() {
  refs_.setting.Close();
  refs_.passResetWindow.Close();
}

void TitleInput::Credit() { Desktop::OpenUrl(Settings::Instance().creditsPage); }
void TitleInput::Zikkyou() { Desktop::OpenUrl(Settings::Instance().videoCreatorsPage); }
void TitleInput::HelpTranslate() { Desktop::OpenUrl(Settings::Instance().translationPage); }
void TitleInput::ContactTap() { Desktop::OpenUrl(Settings::Instance().contactPage); }
void TitleInput::PassResetTap() { Desktop::OpenUrl(Settings::Instance().passwordResetPage); }

void TitleInput::Update() {
  constexpr float kLongestTap = 0.2f;
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId >= std::ssize(touchTime_)) continue;
    float& time = touchTime_[touch.fingerId];
    if (touch.phase == TouchPhase::Began) time = 0;
    if (touch.phase == TouchPhase::Moved) time += Time::Delta();
    if (touch.phase == TouchPhase::Ended && time <= kLongestTap) TapAt(touch.position);
  }
}

void TitleInput::TapAt(Vec2 point) {
  constexpr std::pair<std::string_view, void (TitleInput::*)()> kActions[] = {
      {"Translation", &TitleInput::HelpTranslate}, {"Credit", &TitleInput::Credit},   {"Zikkyou", &TitleInput::Zikkyou},
      {"CashDelete", &TitleInput::CashDelete},     {"CashYes", &TitleInput::CashYes}, {"CashNo", &TitleInput::CashNo},
      {"LightMode", &TitleInput::LightMode},
  };
  std::array<RaycastHit, 1> nearest;
  if (Raycast(point, nearest).empty()) return;
  Object& hit = *nearest[0].object;
  const Control* top = Pointer::ControlAt(point);
  if (top != nullptr && &top->object() != &hit) return;

  if (const auto* cell = hit.Get<CellButton>(); cell != nullptr && cell->Click) cell->Click(hit);
  for (const auto& [name, action] : kActions) {
    if (hit.name == name) (this->*action)();
  }
}

}  // namespace olvex
