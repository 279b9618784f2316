#pragma once

#include "Common/InfoData/SongsInfoManager.h"
#include "Common/MessageBox/WarningBox.h"
#include "MultiPlay/WaitingRoom/MatchingUserTab.h"
#include "MultiPlay/WaitingRoom/RoomSongArea.h"
#include "Platform/Controls/TextField.h"
#include "Platform/Rooms/RoomListener.h"

namespace olvex {

/// The lobby and the waiting room: finds a room, follows its song and gets this player ready to play it.
class MatchingManager final : public Component, public RoomListener {
 public:
  struct Refs {
    tFade& fade;
    WarningBox& warningBox;

    Object& lobbyCanvas;
    TextField& roomIdField;
    Object& loadingMenuCanvas;
    /// Offers another try when the room service cannot be reached.
    Object& offlineCanvas;

    Object& matchingCanvas;
    Text& roomIdTxt;
    RoomSongArea songArea;
    Text& buttonInfoText;
    Object& loadingWaitingCanvas;
    Object& songSelectCanvas;
    Object& downloadObj;
    Object& songLock;
    Object& playButtonParent;
    Object& playButtonBlock;

    Text& speedText;
    Text& songOffsetText;
    Object& judgeAdCg;
    Object& mirrorCg;
    Object& tournamentModeCg;
  };

  /// What a new room starts with, and a random match whose band has no songs.
  static constexpr const char* kDefaultSong = "FirstLight";

  explicit MatchingManager(Refs refs) : refs_(refs) {}

  // Finding a room.
  void Connect();
  void CreateRoom();
  void JoinRoom();
  void JoinRandomRoom(int roomDifficulty);
  void LeaveRoomButton();
  /// Out of the song picker, or else to the menu. The player stays in the room, though no longer ready.
  void OnClickBackMenu();

  // The song.
  void OnClickOpenSongSelectButton();
  void SongChange(const std::string& songId, Difficulty selectDiff);
  void UpdateSongDisplay();
  Task<> OnClickReadyButton();
  void OnClickStartButton();
  bool IsReady() const { return matchingUserTab_ && matchingUserTab_->isReady; }
  bool HasChart() const { return RoomSong() != nullptr && RoomSong()->existsChart[selectDifficulty_]; }
  bool MayChangeSong() const { return !IsReady() && !isRandomRoom_; }

  // The options.
  void SpeedUpButton() { StepSpeed(true); }
  void SpeedDownButton() { StepSpeed(false); }
  void SongOffsetUpButton() { StepSongOffset(true); }
  void SongOffsetDownButton() { StepSongOffset(false); }
  void ModChange(std::string_view modname);
  static bool GetTournamentMode();
  static void SetTournamentMode(bool isActive);

 private:
  void Awake() override;
  void Update() override;
  Task<> SetUp();
  void CheckAllUserReady() const;
  static bool CheckAllUserInitialized();

  void OnConnectedToMaster() override;
  void OnDisconnected() override;
  void OnCreateRoomFailed(const RoomError& error) override;
  void OnJoinRoomFailed(const RoomError& error) override;
  void OnJoinRandomFailed(const RoomError& error) override;
  void OnJoinedRoom() override;
  void OnRoomPropertiesUpdate(const RoomProperties& changes) override;
  void OnPlayerLeftRoom(ActorNumber) override { ShowSongControl(); }

  void ShowRoomPanel(bool shown);
  void ComeBackToRoom();
  void TakeSeat(RoomProperties playerHash);
  void RandomSongSelect(std::span<const int> selectLevels);

  /// Null when the room has none that this device knows.
  const SongsInfo* RoomSong() const;
  Task<bool> PrepareSong(SongsInfo song);
  void ShowSongControl() const;
  void ShowOptions() const;
  void StepSpeed(bool up) const;
  void StepSongOffset(bool up) const;

  Refs refs_;
  NetworkTemplate cards_{MatchingUserTab::kTemplate, MatchingUserTab::BuildCopy};
  Ref<MatchingUserTab> matchingUserTab_;
  SongsInfoManager songsInfoManager_;
  /// The room properties that this device has written as an owner.
  RoomProperties roomHash_;
  Difficulty selectDifficulty_ = Difficulty::Normal;
  int selectRandomDifficulty_ = 0;
  bool isRandomRoom_ = false;
  bool isInitializeBackResult_ = false;
};

}  // namespace olvex
