/*
 * Runs the download dialogue as one coroutine: ask with the size, fetch with retries, then load
 * the menu. A refusal, or a failure once its message is closed, ends in
 * TitleSceneManager::MoveScene instead.
 */
#include "Download/DownloadController.h"

#include "Common/MessageBox/MessageBox.h"
#include "Common/System/Retry.h"
#include "Common/System/TitleSceneManager.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

void DownloadController::Awake() {
  // The gauge and the coroutine both dereference the manager, so a null one must leave here.
  if (!cDlFileMgr_) return TitleSceneManager::MoveScene();
  cProgressbar_.GaugeGenerate(cDlFileMgr_->GetDownloadFileCount());
  StartTask(MainProcessAsync());
}

Task<> DownloadController::MainProcessAsync() {
  const double megabytes = static_cast<double>(cDlFileMgr_->GetDownloadFileSize()) / 1024 / 1024;
  if (co_await MessageBox::Show(MsgId::Message_00020000, {FormatNumber(megabytes, "0.00")}) == MsgResult::Yes) {
    if (co_await Retry(0, [this] { return cDlFileMgr_->DownloadFile(this); })) co_return Scene::Load(SceneName::Menu);
    co_await MessageBox::Show(MessageBox::FailureMessage());
  }
  TitleSceneManager::MoveScene();
}

}  // namespace olvex
