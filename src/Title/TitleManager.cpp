/*
 * Runs the title screen: it prepares music and screen, turns a tap into the start-up chain, and
 * erases the stored settings on request. `StartButtonOnClick` holds the screen in its loading
 * state while the chain runs and, unless that succeeds, explains why and makes the title ready for
 * another tap. A damaged records file is reported on entry and again after a failed start.
 */
#include "Title/TitleManager.h"

#include "Account/PlayFab/tTotalHighScoreManager.h"
#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/TitleSceneManager.h"
#include "Common/System/tBGMPlayer.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/SecureStore.h"
#include "Platform/Net/LocalServer.h"
#include "Platform/Window/Screen.h"
#include "Title/StartChain.h"
#include "Title/VersionManager.h"

namespace olvex {

void TitleManager::Awake() {
  tBGMPlayer& titleBGM = tBGMPlayer::Instance();
  titleBGM.MusicStop();
  Screen::KeepAwake(true);
  Log::Debug("{}", Files::DataDirectory().string());
  if (std::exchange(init, true)) Log::Debug("2回目");
  titleBGM.TitleMusicPlayFrist();
  refs_.startTapButton.OnTap(*this, &TitleManager::StartButtonOnClick);
  if (LocalServer::DamagedDatabase()) StartTask(TellDamagedRecords());
}

Task<> TitleManager::TellDamagedRecords() {
  if (const auto file = LocalServer::DamagedDatabase())
    co_await MessageBox::Show(MsgId::Message_FFFF0003, {file->string()});
}

Task<> TitleManager::StartButtonOnClick() {
  // Drops further taps while a start is running. After a success the flag stays set, as the next
  // scene is already on its way.
  if (std::exchange(isLoading_, true)) co_return;
  refs_.tapText.ChangeProgressMode();
  refs_.loadObj.SetActive(true);

  // Failure is the starting value, so a step that throws ends up in the same branch as one that
  // returns it.
  StartOutcome outcome = StartOutcome::Failed;
  try {
    outcome = co_await RunStartChain(&refs_.tapText);
  } catch (const std::exception& error) {
    Log::Error("The start-up failed: {}", error.what());
  }
  if (outcome == StartOutcome::Started) co_return;

  refs_.loadObj.SetActive(false);
  // A damaged file takes the place of the general message, since it names what the player can
  // mend.
  if (LocalServer::DamagedDatabase()) {
    co_await TellDamagedRecords();
  } else {
    co_await MessageBox::Show(outcome == StartOutcome::Failed ? MessageBox::FailureMessage() : MsgId::Message_00010010);
  }
  if (outcome == StartOutcome::VersionNotValid) AppStore::OpenStore();
  isLoading_ = false;
  refs_.tapText.ChangeDefaultMode();
}

Task<> TitleManager::CashYes() {
  // Raised before anything is erased, because the wait for the keyring may be long and no other
  // button should act meanwhile.
  refs_.loadObj.SetActive(true);
  Preferences::DeleteAll();
  // The keyring may first ask the player to unlock it.
  const bool isForgotten = co_await SecureStore::DeleteAll();
  StartTask(MyUserData::DropUser());
  tTotalHighScoreManager::totalHighScores = {};
  refs_.cashDialogObj.Close();
  if (!isForgotten) {
    refs_.loadObj.SetActive(false);
    co_await MessageBox::Show(MsgId::Message_00010030);
  }
  TitleSceneManager::MoveScene();
}

}  // namespace olvex
