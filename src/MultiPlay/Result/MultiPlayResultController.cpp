/*
 * Shows a room's results and brings its members back to the waiting room together. The player's
 * score is saved first, and then player properties tell the room that this device is ready. The
 * owner shows the results when all are ready and may go on once all have tapped OK. Update derives
 * the buttons, notes and hint from the room and a few flags on each frame, so a change of owner or
 * a lost connection needs no separate handling there. A background task takes over when the room
 * is lost.
 */
#include "MultiPlay/Result/MultiPlayResultController.h"

#include "Common/Image/MedalManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/NowLoding.h"
#include "MultiPlay/Room/LostRoom.h"
#include "MultiPlay/Room/RoomRules.h"
#include "Result/Unlock/tAchievementUnlock.h"

namespace olvex {
namespace {

using Keys = MultiPlayHashes;

RoomClient& Rooms() { return RoomClient::Instance(); }

}  // namespace

MultiPlayResultController::MultiPlayResultController(Refs refs, RoomRefs room)
    : ResultBase(refs),
      room_(room),
      cPlaySongInfo_(Grobal::Instance().cSongsInfoMgr.FindSongsInfo(cCommonParam.songId)) {
  // Without a result this player would hold the whole room back.
  if (!HasPlay()) Rooms().Disconnect();
  StartTask(ReturnToLobbyOnceAlone());
}

Medal MultiPlayResultController::GetMedal() const { return MedalManager::GetMedal(Play(), playmode, 0); }

void MultiPlayResultController::AwakeProcess() {
  // Comes before the tab is filled and shown, and uses the medal already worked out for this play.
  GrantAchievements(cPlaySongInfo_->songName, Name(cCommonParam.eDiff), Play(), eMedal, cPlaySongInfo_->displayName);
  multiPlayResultUserTab_ = &MultiPlayResultUserTab::Build();
  multiPlayResultUserTab_->InitializeMultiPlayUserTab(Play(), cCommonParam.eDiff);
  // With no room to arrange the cards, the player's own is put in the rack here, so that a result
  // is still seen.
  if (!Rooms().InRoom())
    multiPlayResultUserTab_->PlaceIn(MultiPlayResultUserTab::kRack, MultiPlayResultUserTab::kScale);
}

void MultiPlayResultController::StartProcess() { ShowPlay(cPlaySongInfo_->songName, 0); }

Task<> MultiPlayResultController::MainProcessAsync() {
  NowLoding::Show();
  co_await SaveScore();
  NowLoding::Hide();
  UpdateRateDisplay();
  isSaved_ = true;
  // Sent in one call after the save: it clears the marks of the last round and reports this player
  // ready. The clearing is why OK has to wait for isSaved_.
  Rooms().SetPlayerProperties({{Keys::WAITING_ROOM_INITIALIZE, false},
                               {Keys::RESULT_CHECKED_READY, false},
                               {Keys::RESULT_DISPLAY_READY, true}});
}

Task<> MultiPlayResultController::ReturnToLobbyOnceAlone() {
  co_await NextFrame();
  // The owner's return may still be lost with the connection, before the room has carried it out.
  co_await WaitUntil([this] { return !Rooms().InRoom() && !isLeaving_ && (isSaved_ || !HasPlay()); });
  co_await LostRoom::ReturnToLobby(room_.warningBox, frame.fade, std::string(LostRoom::kConnectionLost));
}

void MultiPlayResultController::Update() {
  // Also guards the pointer, which is null until AwakeProcess has built the tab.
  const bool takesPart = Rooms().InRoom() && multiPlayResultUserTab_;
  const bool isOwner = takesPart && Rooms().IsMasterClient();
  // The flag comes last in the test, so it is not spent while someone's result is still missing,
  // and a new owner, whose flag is unset, can do this in turn.
  if (isOwner && CheckAllUserResultReady() && !std::exchange(isResultDisplay_, true)) {
    multiPlayResultUserTab_->DisplayResultUpdateMaster();
  }
  // The active state serves as the flag here: once the blocker is off, the check is not repeated.
  if (isOwner && room_.ownerMoveRoomButtonBlocker.IsActiveSelf() && CheckAllUserResultChecked()) {
    room_.ownerMoveRoomButtonBlocker.SetActive(false);
    Log::Debug("全員チェック完了True");
  }
  room_.ownerMoveRoomButton.SetActive(isOwner);
  // OK waits for the save, which would take an earlier OK back.
  room_.guestOkButton.SetActive(takesPart && isSaved_ && !multiPlayResultUserTab_->isReady);
  room_.leaveButton.SetActive(takesPart && isSaved_ && !isReturning_ && !isLeaving_);
  room_.roomMark.SetActive(!room_.leaveButton.IsActiveSelf());
  // Covers the time between this player's save and the arrival of the first card in the rack.
  room_.waitingNote.SetActive(takesPart && isSaved_ && room_.cards.Children().empty());
  room_.hint.SetText(takesPart ? Hint() : "");
}

bool MultiPlayResultController::CheckAllUserResultReady() {
  return RoomRules::AllPlayersHave(Keys::RESULT_DISPLAY_READY);
}

bool MultiPlayResultController::CheckAllUserResultChecked() {
  return RoomRules::AllPlayersHave(Keys::RESULT_CHECKED_READY);
}

// Reads the tab without a null check, so call it only when takesPart holds. The tests follow the
// order of the steps: save, own OK, the others' OK, the owner's move.
std::string_view MultiPlayResultController::Hint() const {
  if (!isSaved_) return {};
  if (!multiPlayResultUserTab_->isReady) return Caption("Tap OK when you have seen the results.");
  if (!CheckAllUserResultChecked()) return Caption("Waiting for the other players...");
  return Rooms().IsMasterClient() ? Caption("Everyone has seen the results.")
                                  : Caption("Waiting for the owner to go on...");
}

void MultiPlayResultController::ResultReadyGuest() {
  // The end of the save would take an earlier OK back.
  if (!isSaved_ || !multiPlayResultUserTab_) return;
  Rooms().SetPlayerProperties({{Keys::RESULT_CHECKED_READY, true}});
  multiPlayResultUserTab_->OkButton();
}

void MultiPlayResultController::MoveWaitingRoomMaster() {
  // A second tap does nothing, and the flag also hides the leave button at the next Update.
  if (!std::exchange(isReturning_, true)) Rooms().LoadLevel(SceneName::MultiPlayWaitingRoom);
}

void MultiPlayResultController::LeaveRoom() {
  // isLeaving_ is set only if the other tests let the tap through, and before Disconnect, so the
  // background task does not take this for a lost connection and start a second scene change.
  if (!isSaved_ || isReturning_ || std::exchange(isLeaving_, true)) return;
  Rooms().Disconnect();
  frame.fade.SceneChange(SceneName::MultiPlayWaitingRoom);
}

}  // namespace olvex
