/*
 * Runs a room's play from the scene's start to the result screen. Start checks the room and its
 * song, builds the local score object and reports this player ready; Update waits for everyone,
 * starts the song, then publishes the score, ranks the players and makes notes. When the music
 * ends the owner calls for results, each device stores its own and reports back through a player
 * property, and the owner then loads the result scene. One-way flags keep these steps from running
 * twice, although Update tests them on each frame.
 */
#include "MultiPlay/Play/MultiPlayGameManager.h"

#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/SongData/SongData.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Game/GameScripts/Field/DrawOrder.h"
#include "Game/GameScripts/PlayOutcome.h"
#include "MultiPlay/Room/LostRoom.h"
#include "MultiPlay/Room/RoomRules.h"

namespace olvex {
namespace {

using Keys = MultiPlayHashes;

constexpr tGameManager::GlitchTable kRoomGlitches = {{{0, 0, 0}, {0, 0.3f, 0.3f}, {0.2f, 0.5f, 0.5f}, {0.4f, 1, 1}}};

RoomClient& Rooms() { return RoomClient::Instance(); }

}  // namespace

// isTournament_ is declared before isTournamentMaster_ and so is set first, which the second
// initialiser relies on. Both are const: a player who becomes owner during the play does not turn
// into the commentator.
MultiPlayGameManager::MultiPlayGameManager(Refs field, RoomRefs room)
    : tGameManager(field),
      room_(room),
      isTournament_(SelectToGameDatas::TournamentMode),
      isTournamentMaster_(isTournament_ && Rooms().IsMasterClient()) {
  SelectToGameDatas::Auto = false;
  field.autoCaption.SetActive(false);
}

void MultiPlayGameManager::Start() {
  tBGMPlayer::Instance().MusicStop();
  if (!Rooms().InRoom()) return GoOnWithoutRoom(LostRoom::kConnectionLost);
  if (!HasRoomSong()) return GoOnWithoutRoom(LostRoom::kAlreadyPlaying);
  InitializeGame();
  if (!ySaveData::LoadMultiPlayUiOrder()) room_.multiPlayScoreCanvas.order = DrawOrder::kHudBehind;
  if (isTournamentMaster_) {
    room_.tournamentCanvas.SetActive(true);
    room_.tournamentJacket.SetSprite(SongData::GetJacket(SelectToGameDatas::SongDataName));
  }
  // In this order, so that whoever sees the flag has a copy of the object.
  mySynchroScoreObject_ = &SynchroScoreObject::Build(*this);
  mySynchroScoreObject_->InitializeObject();
  Rooms().SetPlayerProperties({{Keys::GAME_SCENE_READY, true}});
}

// A player who came in just as the owner started has not prepared it.
bool MultiPlayGameManager::HasRoomSong() {
  return SelectToGameDatas::Playmode == PlayModes::MultiPlay &&
         Rooms().RoomProperty<std::string>(Keys::SONG_ID_KEY) == SelectToGameDatas::SongDataName;
}

void MultiPlayGameManager::Update() {
  // Without this, the room check below would fail on each frame after leaving and start the way
  // out again.
  if (hasLeft_) return;
  if (!Rooms().InRoom()) return GoOnWithoutRoom(LostRoom::kConnectionLost);
  // The object goes when the owner has changed the scene, and this is then the scene's last frame.
  if (!mySynchroScoreObject_) return;
  UpdateReadyCaption();
  if (!isSongStart_ && CheckAllUserPlayReady()) StartSong();
  room_.waitingNote.SetActive(!isSongStart_ || HasMusicEnded());
  if (!isSongStart_) return;

  if (isTournamentMaster_) {
    UpdateTournamentMaster();
  } else {
    // The commentator does not come here, so that player's object keeps its score of 0.
    mySynchroScoreObject_->myScore = Parts().timingJudge.score;
  }
  if (!isTournament_) UpdateMyRank();
  NoteGenerate();
  ApplyGlitches(kRoomGlitches);
  if (LeaveIfUnplayable()) return Quit();
  // Ownership is asked anew each frame, so a member who inherits the room also takes over ending
  // it.
  if (Rooms().IsMasterClient()) EndAsOwner();
}

void MultiPlayGameManager::OnDestroy() {
  StopPlay();
  tGameManager::OnDestroy();
}

bool MultiPlayGameManager::CheckAllUserPlayReady() { return RoomRules::AllPlayersHave(Keys::GAME_SCENE_READY); }
bool MultiPlayGameManager::CheckAllUserResultReady() { return RoomRules::AllPlayersHave(Keys::RESULT_MOVE_READY); }

bool MultiPlayGameManager::HasMusicEnded() const {
  return Parts().musicPlayerGame.GetMusicPhase() == AudioPlayer::Status::PlayEnd;
}

void MultiPlayGameManager::StartSong() {
  if (isTournamentMaster_) {
    DisplayScoreListUpdateTournamentMaster();
  } else {
    DisplayScoreListUpdate();
  }
  // SortRanking refills this list each frame, and the ranking can only shrink from now on, so one
  // reservation is enough.
  scores_.reserve(allPlyerSynchroScoreObject_.size());
  room_.canvasObj.SetActive(!isTournament_);
  isSongStart_ = true;
  SongPlay();
}

void MultiPlayGameManager::EndAsOwner() {
  // The order of the conditions matters: the flag is spent only once the music has ended. A new
  // owner's flag is still false, so the call goes out again, and devices that have stored their
  // result ignore it.
  if (HasMusicEnded() && !std::exchange(isEndSent_, true)) mySynchroScoreObject_->SendAllPlayerResults();
  if (isEndSent_ && CheckAllUserResultReady() && !std::exchange(resultTrigger_, true)) {
    Rooms().LoadLevel(SceneName::MultiPlayResult);
  }
}

void MultiPlayGameManager::SendServerScore() {
  // A new owner calls again when the first one has gone in between.
  if (std::exchange(isResultStored_, true)) return;
  Log::Debug("リザルトデータ格納");
  PlayOutcome::StoreCounts(Parts().timingJudge);
  PlayOutcome::HandOverResult();
  // Comes last, because the owner may load the result scene as soon as all players have this
  // property.
  Rooms().SetPlayerProperties({{Keys::RESULT_MOVE_READY, true}});
  Log::Debug("リザルトデータ完了");
}

void MultiPlayGameManager::Quit() {
  hasLeft_ = true;
  StopPlay();
  Rooms().Disconnect();
}

void MultiPlayGameManager::GoOnWithoutRoom(std::string_view notice) {
  // Decides where the player goes. If the connection drops after the music's end, the result is
  // stored and the result screen follows; if it drops in mid-song, nothing is stored and the lobby
  // notice is given. Asked before Quit stops the play.
  if (HasMusicEnded()) SendServerScore();
  Quit();
  room_.waitingNote.SetActive(false);
  // The result screen saves the score first, and then gives the notice itself.
  if (isResultStored_) return Parts().fade.SceneChange(SceneName::MultiPlayResult);
  // The notice is copied into a string, since the task runs on after this call's view may be gone.
  StartTask(LostRoom::ReturnToLobby(room_.warningBox, Parts().fade, std::string(notice)));
}

void MultiPlayGameManager::DisplayScoreListUpdate() {
  for (SynchroScoreObject* score : RoomCard::All<SynchroScoreObject>()) {
    // The player's own card stays out of the rack but still joins the list, as UpdateMyRank looks
    // for it there.
    if (!isTournament_ && !score->IsMine()) score->PlaceIn(kRivalsRack, 1);
    allPlyerSynchroScoreObject_.emplace_back(score);
  }
}

void MultiPlayGameManager::DisplayScoreListUpdateTournamentMaster() {
  const std::vector<SynchroScoreObject*> scores = RoomCard::All<SynchroScoreObject>();
  Log::Debug("{}", scores.size());
  for (SynchroScoreObject* score : scores) {
    // The commentator does not compete, so the list holds the other members alone.
    if (score->IsMine()) continue;
    score->PlaceIn(kTournamentRack, 1);
    score->InitializeTournamentModeMaster();
    allPlyerSynchroScoreObject_.emplace_back(score);
  }
}

std::span<const int> MultiPlayGameManager::SortRanking() {
  auto& ranking = allPlyerSynchroScoreObject_;
  // The object of a member who has left leaves an empty reference, which has to go before the sort
  // reads through it.
  std::erase_if(ranking, [](const auto& score) { return !score; });
  // Every device breaks a tie in the same way, so two players never both see themselves in the lead.
  std::ranges::sort(ranking, {}, [](const auto& score) { return std::pair(-score->myScore, score->Owner()); });
  scores_.clear();
  for (const auto& score : ranking) scores_.push_back(score->myScore);
  // A view of scores_, good until the next call refills it.
  return scores_;
}

void MultiPlayGameManager::UpdateMyRank() {
  const std::span<const int> scores = SortRanking();
  // A standing needs a neighbour to measure against. With one player left, the labels keep their
  // last text.
  if (scores.size() < 2) return;
  for (std::size_t position = 0; position < scores.size(); ++position) {
    // The scores were copied in ranking order, so one position serves both lists. With 950000 and
    // 900000, the second player is shown -50000.
    if (!allPlyerSynchroScoreObject_[position]->IsMine()) continue;
    ShowStanding(Standing::Of(scores, position), room_.rankText, room_.scoreDifferenceText);
  }
}

void MultiPlayGameManager::UpdateTournamentMaster() {
  const std::span<const int> scores = SortRanking();
  if (scores.size() < 2) return;
  for (std::size_t position = 0; position < scores.size(); ++position) {
    allPlyerSynchroScoreObject_[position]->UpdateTournamentInfo(Standing::Of(scores, position));
  }
}

}  // namespace olvex
