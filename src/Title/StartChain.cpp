/*
 * Takes the player from the title's tap to the next scene, one awaited step after another, naming
 * the steps on the prompt. `RunStartChain` stops at the first step that fails and reports it,
 * leaving the messages for that to its caller. Login is a branch of its own, taken only in
 * automatic mode, and brings the statistics and a one-time score copy with it. That copy alone is
 * not waited for and runs on beyond the title.
 */
#include "Title/StartChain.h"

#include "Account/PlayFab/Statistics.h"
#include "Account/PlayFab/tTotalHighScoreManager.h"
#include "Account/ScoreTool/ScoreToolUpload.h"
#include "Account/User/MyUserData.h"
#include "Account/User/RateCalculation.h"
#include "Common/InfoData/Grobal.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/DisplayModes.h"
#include "Common/Ui/RewardedAd.h"
#include "Download/DownloadScene.h"
#include "Menu/MenuSceneManager.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Net/LocalServer.h"
#include "Title/VersionManager.h"

namespace olvex {
namespace {

Task<bool> ReadMasterTables() {
  Grobal& master = Grobal::Instance();
  // Tasks are lazy, so each of these starts only when its turn comes.
  std::pair<Task<bool>, const char*> tables[] = {
      {master.cSongsInfoMgr.ReadInfoDataAsync(), "楽曲情報"},
      {master.cSongProfileMgr.ReadSongProfileAsync(), "楽曲情報"},
      {master.cEventInfoMgr.ReadEventInfoAsync(), "イベント情報"},
      {master.cEightInfoMgr.ReadEightInfoAsync(), "異変情報"},
      {master.cCourseGeneInfoMgr.ReadCourseGeneInfoAsync(), "Course情報"},
      {master.cLimitBreakJudgeInfoManager.ReadLimitBreakJudgeInfoAsync(), "LBC情報"},
      {master.cAchieveInfoMgr.ReadAchieveInfoAsync(), "称号情報"},
  };
  // The first table that fails ends the loop; its name goes to the log and the tasks after it are
  // never started.
  for (auto& [read, name] : tables) {
    if (co_await read) continue;
    Log::Error("{}", name);
    co_return false;
  }
  co_return co_await master.cDlFileMgr.ReadDownloadableFile();
}

Task<> RegisterStatistics(TapText* prompt) {
  co_await tTotalHighScoreManager::TotalHighScoreRegistration();
  // The rating is sent as a whole number of thousandths, with the rest cut off: 12.3456 becomes
  // 12345.
  co_await SubmitScore(static_cast<int>(RateCalculation::Calculation() * 1000), StatisticName::kRating);
  // The single high scores are registered once per installation's preferences. The mark is set
  // after the registration, so one that throws is tried again at a later login.
  if (Preferences::GetInt("IsHighScoreRegistration") == 1) co_return;
  prompt->ChangedText(PrgId::Progress_0007);
  co_await tTotalHighScoreManager::HighScoreRegistration();
  Preferences::SetInt("IsHighScoreRegistration", 1);
}

// Outlives the title screen, so that a second login during a running upload does not start
// another.
bool scoreToolUploading = false;

Task<> UploadToScoreTool(Task<bool> copy) {
  // What did not arrive is sent again at the next start.
  if (co_await std::move(copy)) Preferences::SetInt("ScoreUpdate0307", 1);
  // Cleared after a failure too, which lets the next login of this run try again.
  scoreToolUploading = false;
}

void UploadToScoreToolOnce() {
  // The order matters: the flag is raised only if the copy has not yet been sent, for nothing
  // would lower it otherwise.
  if (Preferences::GetInt("ScoreUpdate0307") != 0 || std::exchange(scoreToolUploading, true)) return;
  Log::Info("スコアツールアップデート");
  // It must not end with the title screen.
  Scheduler::Instance().ProcessTasks().Start(
      UploadToScoreTool(UploadScoreToolCopy(MyUserData::cUser().playfabId, Settings::Instance().scoreToolPin)));
}

// False ends the whole start. A remembered login that cannot be read still gives true, after the
// user has been dropped and the player told.
Task<bool> LogIn(TapText* prompt) {
  prompt->ChangedText(PrgId::Progress_0004);
  const auto remembered = co_await MyUserData::LoadCredentialAsync();
  if (!remembered) {
    // The start goes on as a guest's. The login stays remembered, for a start that can read it.
    Log::Warning("The remembered login could not be read");
    co_await MyUserData::DropUser();
    co_await MessageBox::Show(MyUserData::IsKeyringUnreadable() ? MsgId::Message_00010020 : MsgId::Message_00010040);
    co_return true;
  }
  if (!co_await MyUserData::OutLogin(*remembered, 0)) {
    Log::Info("ログイン");
    co_return false;
  }
  prompt->ChangedText(PrgId::Progress_0005);
  UserController& user = MyUserData::cUser();
  if (!co_await user.GetUserData(0)) {
    Log::Error("ユーザデータ取得");
    co_return false;
  }
  if (!user.IsDisplaySongInfo()) co_await RegisterStatistics(prompt);
  UploadToScoreToolOnce();
  Preferences::SetInt("AF_Count", 1);
  co_await user.cIconDataMgr.SaveIconIdAsync("a1_01", 0);
  co_return true;
}

}  // namespace

Task<StartOutcome> RunStartChain(TapText* prompt) {
  // The player may have mended the data folder since the game's own server could not start there.
  LocalServer::Revive();
  prompt->ChangedText(PrgId::Progress_0002);
  const auto version = co_await VersionManager::CheckValidVersionAsync();
  // An unanswered check is told apart from an outdated version, because the caller sends the
  // player to the store only for the latter.
  if (!version.bResponseResult) co_return StartOutcome::Failed;
  if (!version.isValid) co_return StartOutcome::VersionNotValid;

  prompt->ChangedText(PrgId::Progress_0003);
  if (!co_await ReadMasterTables()) co_return StartOutcome::Failed;
  SongDataFileManager::MoveOldFilePath();
  // Shared, so that the download scene can keep the list after this coroutine has ended.
  const auto needed = std::make_shared<DownloadFileManager>(DownloadFileManager::ActionType::Min);
  if (!co_await needed->ReadDownloadableFile()) co_return StartOutcome::Failed;
  if (MyUserData::IsAutoLoginMode() && !co_await LogIn(prompt)) co_return StartOutcome::Failed;

  RewardedAd::Initialize();
  LightModeChange::ApplyFrameRate();
  prompt->ChangedText(PrgId::Progress_0006);
  // Missing files lead to the download scene first; with none missing, the menu comes at once.
  // Both count as started.
  needed->IsDownloadFile() ? DownloadScene::SceneMove({needed}) : MenuSceneManager::MoveScene();
  co_return StartOutcome::Started;
}

}  // namespace olvex
