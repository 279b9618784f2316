/*
 * Takes a player from the lobby into a room and back, and readies the room for its next song. A
 * request to create or join shows the room panel at once, and the answer comes later in a
 * callback: `OnJoinedRoom` seats the player, while a failed create or join by number brings the
 * lobby back. A player who enters this scene while still in a room is seated by `ComeBackToRoom`
 * instead. Both ways end in `TakeSeat`, which makes the player's card.
 */
#include "MultiPlay/WaitingRoom/MatchingManager.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/tBGMPlayer.h"
#include "MultiPlay/Room/LostRoom.h"
#include "MultiPlay/Room/RoomRules.h"
#include "MultiPlay/WaitingRoom/RandomMatch.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

using Keys = MultiPlayHashes;

RoomClient& Rooms() { return RoomClient::Instance(); }

}  // namespace

void MatchingManager::Awake() {
  tBGMPlayer& music = tBGMPlayer::Instance();
  if (music.IsResultPlay()) music.MusicStop();
  music.TitleMusicPlay();
  // The panels are set before the task starts, so the right one is up while the songs are still
  // being read.
  refs_.loadingMenuCanvas.SetActive(!Rooms().IsConnected());
  ShowRoomPanel(Rooms().InRoom());
  StartTask(SetUp());
}

Task<> MatchingManager::SetUp() {
  constexpr int kSerializationRate = 3;
  // Set before the first wait, so that a scene which the owner loads during the reading is
  // followed too.
  Rooms().SynchronizeScenes(RoomRules::FollowOwnerTo);
  Rooms().SetSerializationRate(kSerializationRate);
  // Should the sheet not come, the songs known since the start-up will do.
  songsInfoManager_ = Grobal::Instance().cSongsInfoMgr;
  co_await songsInfoManager_.ReadInfoDataAsync();
  Connect();
  // `OnJoinedRoom` may have seated the player during the wait. Without the second test they would
  // get another card.
  if (Rooms().InRoom() && !matchingUserTab_) ComeBackToRoom();
}

void MatchingManager::Update() {
  refs_.playButtonParent.SetActive(Rooms().IsMasterClient());
  if (Rooms().IsMasterClient()) CheckAllUserReady();
  // Waits until every player in the room carries the flag that `ComeBackToRoom` sets, refreshes
  // the song once, and then skips the check.
  if (!isInitializeBackResult_ && CheckAllUserInitialized()) {
    isInitializeBackResult_ = true;
    UpdateSongDisplay();
  }
}

void MatchingManager::CheckAllUserReady() const {
  // An owner who is alone stays blocked even when ready, because `MayStart` asks for a second
  // player.
  refs_.playButtonBlock.SetActive(!IsReady() || !RoomRules::MayStart(Rooms().CurrentRoom()));
}

bool MatchingManager::CheckAllUserInitialized() { return RoomRules::AllPlayersHave(Keys::WAITING_ROOM_INITIALIZE); }

void MatchingManager::Connect() {
  refs_.offlineCanvas.SetActive(false);
  refs_.loadingMenuCanvas.SetActive(!Rooms().IsConnected());
  Rooms().Connect();
}

void MatchingManager::OnConnectedToMaster() { refs_.loadingMenuCanvas.SetActive(false); }

// The connecting veil tells two cases apart. If it is up, an attempt has failed, and the player
// gets the offline veil with its button. If it is down, a working connection has broken, and one
// new attempt is made at once. That attempt raises the veil again, so its failure ends at the
// offline veil instead of in an endless loop.
void MatchingManager::OnDisconnected() {
  const bool wasConnecting = refs_.loadingMenuCanvas.IsActiveSelf();
  ShowRoomPanel(false);
  if (wasConnecting) {
    refs_.loadingMenuCanvas.SetActive(false);
    refs_.offlineCanvas.SetActive(true);
  } else {
    refs_.warningBox.Info(LostRoom::kConnectionLost);
    Connect();
  }
}

void MatchingManager::CreateRoom() {
  if (!Rooms().IsConnected()) return;
  const auto name = RoomRules::RoomNameOf(refs_.roomIdField.GetText());
  if (!name) return refs_.warningBox.Info("ルーム作成失敗\nルームIDは数字4桁である必要があります");
  // Drops a band chosen earlier, since this room is made by number.
  selectRandomDifficulty_ = 0;
  Rooms().CreateRoom(*name, RoomRules::OptionsOfNewRoom());
  ShowRoomPanel(true);
}

void MatchingManager::JoinRoom() {
  const auto name = RoomRules::RoomNameOf(refs_.roomIdField.GetText());
  if (!name) return refs_.warningBox.Info("ルーム参加失敗\nルームIDは数字4桁である必要があります");
  selectRandomDifficulty_ = 0;
  Rooms().JoinRoom(*name);
  ShowRoomPanel(true);
}

void MatchingManager::JoinRandomRoom(int roomDifficulty) {
  // Kept for two later steps: `OnJoinRandomFailed` opens a room of this band when none is found,
  // and `OnJoinedRoom` draws the song from its levels.
  selectRandomDifficulty_ = roomDifficulty;
  Rooms().JoinRandomRoom({{Keys::RANDOM_MATCH_ROOM_DIFFICULTY, roomDifficulty}});
  ShowRoomPanel(true);
}

void MatchingManager::OnCreateRoomFailed(const RoomError& error) {
  Log::Info("ルームの作成に失敗しました: {}", error.message);
  ShowRoomPanel(false);
  refs_.warningBox.Info("ルーム作成失敗\n既にIDが使われています");
}

void MatchingManager::OnJoinRoomFailed(const RoomError& error) {
  Log::Info("ルームの参加に失敗しました: {}", error.message);
  ShowRoomPanel(false);
  refs_.warningBox.Info("ルーム参加失敗\nルームが存在しません");
}

void MatchingManager::OnJoinRandomFailed(const RoomError& error) {
  Log::Info("ランダム参加失敗{}", error.message);
  if (error.code != RoomError::kNoRandomMatch) {
    return Log::Warning("Join Random Failed with error code {0} and error message {1}", error.code, error.message);
  }
  RoomOptions options = RoomRules::OptionsOfNewRoom();
  options.lobbyKeys = {Keys::RANDOM_MATCH_ROOM_DIFFICULTY};
  // The band stays out of `roomHash_`, or the next room made by id would become a random match.
  options.properties = roomHash_;
  options.properties[Keys::RANDOM_MATCH_ROOM_DIFFICULTY] = selectRandomDifficulty_;
  Rooms().CreateRoom("", std::move(options));
}

void MatchingManager::OnJoinedRoom() {
  const bool isOwner = Rooms().IsMasterClient();
  // The test is for anything other than false, so a room without the property counts as playing
  // too. The owner is exempt because it is they who write the false, a few steps further down.
  if (!isOwner && Rooms().RoomProperty<bool>(Keys::IS_GAME_START) != false) {
    LeaveRoomButton();
    return refs_.warningBox.Info(LostRoom::kAlreadyPlaying);
  }
  isRandomRoom_ = RoomRules::IsRandomMatch(Rooms().CurrentRoom()->properties);
  selectDifficulty_ = Difficulty::Normal;
  if (isOwner) {
    roomHash_[Keys::IS_GAME_START] = false;
    Rooms().SetRoomProperties(roomHash_);
    SongChange(kDefaultSong, Difficulty::Master);
    if (isRandomRoom_) RandomSongSelect(RandomMatch::LevelsOf(selectRandomDifficulty_));
  } else if (isRandomRoom_) {
    // A guest in a random match starts from the owner's difficulty, and from Normal when the name
    // is missing or unknown.
    const std::string owners = Rooms().RoomProperty<std::string>(Keys::SELECT_SONG_DIFF).value_or("");
    selectDifficulty_ = DifficultyFromName(owners).value_or(Difficulty::Normal);
  }
  TakeSeat({});
}

void MatchingManager::ComeBackToRoom() {
  TakeSeat({{Keys::WAITING_ROOM_INITIALIZE, true}});
  // Guests stop here, as the room's properties are the owner's to write.
  if (!Rooms().IsMasterClient()) return;
  // An owner who only looked at the menu may have played nothing yet.
  const bool hasPlayed = songsInfoManager_.FindSongsInfo(SelectToGameDatas::SongDataName) != nullptr;
  if (hasPlayed) roomHash_[Keys::SONG_ID_KEY] = SelectToGameDatas::SongDataName;
  roomHash_[Keys::GAME_TOURNAMENT_MODE] = false;
  Rooms().SetRoomProperties(roomHash_);
}

void MatchingManager::TakeSeat(RoomProperties playerHash) {
  matchingUserTab_ = &MatchingUserTab::Build();
  matchingUserTab_->InitializeUserTab();
  matchingUserTab_->SetReady(false);
  // Clears what the last round left behind. A flag that stayed true would let the next round's
  // checks on all players pass too early.
  for (const char* flag :
       {Keys::GAME_SCENE_READY, Keys::RESULT_MOVE_READY, Keys::RESULT_DISPLAY_READY, Keys::RESULT_CHECKED_READY}) {
    playerHash[flag] = false;
  }
  Rooms().SetPlayerProperties(std::move(playerHash));

  // A room whose name is no number shows dashes.
  refs_.roomIdTxt.SetText(RoomRules::RoomNameOf(Rooms().CurrentRoom()->name).value_or("----"));
  ShowSongControl();
  ShowOptions();
  UpdateSongDisplay();
}

// Which properties changed is not looked at: song, options and card are all refreshed, so these
// steps must bear being repeated. The card is tested because an update can come before the player
// has a seat.
void MatchingManager::OnRoomPropertiesUpdate(const RoomProperties&) {
  if (!Rooms().IsMasterClient()) selectDifficulty_ = Difficulty::Normal;
  UpdateSongDisplay();
  ShowOptions();
  if (matchingUserTab_) matchingUserTab_->SongChangeUpdate();
}

// Leaves by dropping the whole connection and opening a new one. The lobby is shown in between,
// under the connecting veil until the server answers.
void MatchingManager::LeaveRoomButton() {
  Rooms().Disconnect();
  ShowRoomPanel(false);
  Connect();
}

void MatchingManager::OnClickBackMenu() {
  // An open song list takes the tap for itself, so it takes a second one to leave the screen.
  if (refs_.songSelectCanvas.IsActiveSelf()) return refs_.songSelectCanvas.SetActive(false);
  // A room that answers once this screen is gone would be entered without the join step, so the request is called off.
  if (refs_.matchingCanvas.IsActiveSelf() && !Rooms().InRoom()) Rooms().Disconnect();
  // Nobody would follow the room's song for a player who is away, so the owner must not start with them.
  if (matchingUserTab_) matchingUserTab_->SetReady(false);
  refs_.fade.SceneChange(SceneName::Menu);
}

// Clears the room's number and song in both directions, so that the next room never opens with
// those of the last. The waiting veil goes up even when the panel is being hidden, which leaves it
// ready for the next request.
void MatchingManager::ShowRoomPanel(bool shown) {
  refs_.lobbyCanvas.SetActive(!shown);
  refs_.matchingCanvas.SetActive(shown);
  refs_.songSelectCanvas.SetActive(false);
  refs_.loadingWaitingCanvas.SetActive(true);
  refs_.roomIdTxt.SetText("----");
  refs_.songArea.Clear();
  ShowOptions();
}

}  // namespace olvex
