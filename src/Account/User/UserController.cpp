/*
 * Ties a player's account to the families of records and runs the operations that touch more than
 * one of them. Login swaps in empty records, and GetUserData has to follow to fill them and
 * compute the rating. Saving a score updates the rating once the results have changed. A purchase
 * charges through the player data, with a delivery task that unlocks the charts first and records
 * the pack afterwards.
 */
#include "Account/User/UserController.h"

#include "Account/PlayFab/PlayFabUser.h"
#include "Common/InfoData/SongPackInfoManager.h"

namespace olvex {

namespace {

/// Nothing when the pack, or one of its songs, is not in the tables.
std::optional<std::vector<SongUnlockDataManager::Charts>> ChartsOfPack(const std::string& songPackId) {
  SongPackInfoManager packs;
  packs.ReadSongPackInfo();
  const SongPackInfo* pack = packs.GetSongPackInfo(songPackId);
  if (!pack) return std::nullopt;

  std::vector<SongUnlockDataManager::Charts> charts;
  for (const std::string& songName : pack->songNames) {
    if (songName == SongPackInfo::kEmptySlot) continue;
    const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songName);
    // One unknown song fails the whole pack, so delivery stops before it has unlocked any chart.
    if (!song) return std::nullopt;
    charts.push_back({song->songId, song->GetExistsDifficulty()});
  }
  return charts;
}

}  // namespace

// cDebugModeMgr is left out because its data comes from the read-only table, which Load fetches
// separately.
std::array<PlayFabUserDataBase*, 9> UserController::Families() {
  return {&cPlayerDataMgr, &cSongPlayDataMgr, &cSongUnlockMgr, &cSongPackDataMgr, &cAchieveDataMgr,
          &cBossDataMgr,   &cMissionDataMgr,  &cIconDataMgr,   &cEightSaveDataMgr};
}

Task<bool> UserController::Login(std::string mailAddress, std::string password, int resendNumber) {
  return CloudQueue::Run(LogIn(std::move(mailAddress), std::move(password), resendNumber));
}

Task<bool> UserController::LogIn(std::string mailAddress, std::string password, int resendNumber) {
  if (!co_await cPlayFabUserAccount.LoginEmail(mailAddress, password, resendNumber)) co_return false;
  // The new state is built aside and assigned only after a successful login, so a failed attempt
  // keeps the records already held.
  UserController fresh;
  fresh.cPlayFabUserAccount = cPlayFabUserAccount;
  for (PlayFabUserDataBase* family : fresh.Families()) family->playfabId = cPlayFabUserAccount.playfabId;
  *this = fresh;
  co_return true;
}

Task<bool> UserController::GetUserData(int resendNumber) { return CloudQueue::Run(Load(resendNumber)); }

Task<bool> UserController::Load(int resendNumber) {
  if (!co_await cPlayFabUserAccount.GetPlayerProfile(resendNumber)) co_return false;
  const auto table = co_await PlayFabUser::GetUserDataAsync(cPlayFabUserAccount.playfabId, resendNumber);
  if (!table.bResponseResult) co_return false;
  playfabId = cPlayFabUserAccount.playfabId;
  for (PlayFabUserDataBase* family : Families()) family->SetPlayFabUserData(table.resultData);

  Log::Debug("IsDebugMode {}", cPlayerDataMgr.cPlayerData.IsDebugMode);
  // The flag comes from the records just loaded, so this step has to follow the loop above.
  // Without the flag the read-only table is not requested at all.
  if (cPlayerDataMgr.cPlayerData.IsDebugMode) {
    const auto readOnly = co_await PlayFabUser::GetReadOnlyUserData(playfabId, resendNumber);
    if (!readOnly.bResponseResult) co_return false;
    cDebugModeMgr.SetPlayFabUserData(readOnly.resultData);
    Log::Debug("IsDisplaySongInfo {}", IsDisplaySongInfo());
  }
  // The rating is derived from the song results, so it is computed after they have been loaded.
  cRateMgr.UpdateRate();
  co_return true;
}

Task<bool> UserController::ChangeUserName(std::string userName, int resendNumber) {
  return CloudQueue::Run(cPlayFabUserAccount.UpdateDisplayName(std::move(userName), resendNumber));
}

Task<bool> UserController::SaveScore(int songId, int score, Difficulty eDiff, SongPlayMode eSongPlayMode, Medal eMedal,
                                     bool isEventSong, int resendNumber) {
  // The lambda captures nothing, so its coroutine needs nothing from the temporary once that is
  // gone.
  if (!isLogin()) return []() -> Task<bool> { co_return true; }();
  return Detach(RateAfter(
      cSongPlayDataMgr.SaveSongPlayData(eSongPlayMode, eDiff, songId, score, eMedal, isEventSong, resendNumber)));
}

Task<bool> UserController::RateAfter(Task<bool> save) {
  if (!co_await save) co_return false;
  cRateMgr.UpdateRate();
  co_return true;
}

Task<bool> UserController::PurchasedSongPack(std::string songPackId, int cost, int resendNumber) {
  Log::Debug("cost{}", cost);
  // Another device may have bought it since the shop listed it.
  const int due = cSongPackDataMgr.ExistsSongPack(songPackId) ? 0 : cost;
  return cPlayerDataMgr.Purchase(due, DeliverPack(std::move(songPackId), resendNumber), resendNumber);
}

// The id is taken by value because the coroutine and the lambdas below use it across several
// awaits.
Task<bool> UserController::DeliverPack(std::string songPackId, int resendNumber) {
  const auto charts = ChartsOfPack(songPackId);
  if (!charts) {
    Log::Error("The pack {} is unknown or names an unknown song", songPackId);
    co_return false;
  }
  // Only charts still locked are unlocked here, so taking them back later does not close charts
  // that the player had before. A pack of five charts with two already open gains three.
  const auto gained = cSongUnlockMgr.Lacking(*charts);
  const Stored songs = co_await cSongUnlockMgr.Verify(cSongUnlockMgr.SaveUnlockSongs(gained, resendNumber),
                                                      [&] { return cSongUnlockMgr.Lacking(gained).empty(); });
  if (songs != Stored::Yes) co_return false;

  // The pack comes last: once it is recorded the shop no longer offers it.
  const Stored pack = co_await cSongPackDataMgr.Verify(cSongPackDataMgr.SaveSongPackData(songPackId, 0),
                                                       [&] { return cSongPackDataMgr.ExistsSongPack(songPackId); });
  // In doubt the songs stay, since those of a recorded pack could never be bought again.
  if (pack == Stored::No) co_await cSongUnlockMgr.LockSongs(gained, resendNumber);
  co_return pack == Stored::Yes;
}

Medal UserController::CourseMedal(int medleyId) const {
  // Course results are looked up under Master, and a course never played yields Medal::None from
  // the default record.
  return cSongPlayDataMgr.GetSongPlayData(SongPlayMode::Medley, Difficulty::Master, medleyId).Medal;
}

}  // namespace olvex
