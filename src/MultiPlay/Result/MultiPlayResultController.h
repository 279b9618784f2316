#pragma once

#include "Common/InfoData/SongsInfo.h"
#include "Common/MessageBox/WarningBox.h"
#include "MultiPlay/Result/MultiPlayResultUserTab.h"
#include "Result/Frame/ResultBase.h"

namespace olvex {

/// A room's result: saves this player's score, shows everyone's card and lets the owner take the room back.
class MultiPlayResultController final : public ResultBase {
 public:
  struct RoomRefs {
    Object& cards;
    /// Stands in for the cards until they are gathered.
    Object& waitingNote;
    Text& hint;
    Object& guestOkButton;
    Object& ownerMoveRoomButton;
    Object& ownerMoveRoomButtonBlocker;
    WarningBox& warningBox;
    /// Lets a player whose score is saved go, so that an owner or a guest who stays away holds nobody here.
    Object& leaveButton;
    /// Stands where the leave control is while it cannot be used.
    Object& roomMark;
  };

  MultiPlayResultController(Refs refs, RoomRefs room);

  /// Everyone's OK, the owner's too.
  void ResultReadyGuest();
  void MoveWaitingRoomMaster();
  /// To the lobby; the others go on without this player.
  void LeaveRoom();

 private:
  void AwakeProcess() override;
  void StartProcess() override;
  Task<> MainProcessAsync() override;
  SongPlayMode GetSongPlayMode() const override { return SongPlayMode::Regular; }
  Medal GetMedal() const override;
  bool HasPlay() const override { return playmode == PlayModes::MultiPlay && cPlaySongInfo_ != nullptr; }

  void Update() override;
  static bool CheckAllUserResultReady();
  static bool CheckAllUserResultChecked();
  Task<> ReturnToLobbyOnceAlone();
  std::string_view Hint() const;

  RoomRefs room_;
  const SongsInfo* cPlaySongInfo_;
  NetworkTemplate cards_{MultiPlayResultUserTab::kTemplate, MultiPlayResultUserTab::Build};
  Ref<MultiPlayResultUserTab> multiPlayResultUserTab_;
  bool isSaved_ = false;
  bool isResultDisplay_ = false;
  /// The owner has asked the room to go back to the waiting room.
  bool isReturning_ = false;
  /// This player has left the room of their own accord.
  bool isLeaving_ = false;
};

}  // namespace olvex
