/*
 * Closes the notice at start when the player has ticked it away or it has already shown in this
 * run, and sends its two action buttons to the account panel or to another scene.
 */
#include "Account/DataTransfer/DataTransferInfomation.h"

#include "Common/System/Preference.h"
#include "Common/System/SceneName.h"

namespace olvex {
namespace {

constexpr PreferenceLoader<bool> LoadSuppressed{"TransferToggle"};
constexpr PreferenceSaver SaveSuppressed{LoadSuppressed};

}  // namespace

void DataTransferInfomation::Start() {
  if (LoadSuppressed() || std::exchange(isOnceDisplay, true)) OnClickCloseButton();
}

void DataTransferInfomation::OnClickRegistButton() {
  OnClickCloseButton();
  refs_.popUpMenu.MenuButtonPush("MyPage");
}

void DataTransferInfomation::OnClickTransferButton() {
  refs_.fade.SceneChange(SceneName::PlayFabTest);
  // Lets the notice show again when it next starts, although it has already shown in this run.
  isOnceDisplay = false;
  OnClickCloseButton();
}

void DataTransferInfomation::OnChangeToggle() const { SaveSuppressed(refs_.toggle.Value()); }

}  // namespace olvex
