#pragma once

#include <vector>

#include "Common/MessageBox/WarningBox.h"
#include "Game/GameScripts/tGameManager.h"
#include "MultiPlay/Play/SynchroScoreObject.h"

namespace olvex {

/// A room's play: it starts when every member's screen is up, ranks the scores live and ends on the owner's word.
class MultiPlayGameManager final : public tGameManager {
 public:
  struct RoomRefs {
    Object& multiPlayScoreCanvas;
    /// The player's rank and the rivals' scores, which a tournament hides.
    Object& canvasObj;
    Text& rankText;
    Text& scoreDifferenceText;
    Object& tournamentCanvas;
    Image& tournamentJacket;
    /// Shown while the play waits for other members, at its start and its end.
    Object& waitingNote;
    WarningBox& warningBox;
  };

  static constexpr const char* kRivalsRack = "UserScores";
  static constexpr const char* kTournamentRack = "UserScoresTournament";

  MultiPlayGameManager(Refs field, RoomRefs room);

  bool IsTournamentMaster() const { return isTournamentMaster_; }
  bool IsTournamentGuest() const { return isTournament_ && !isTournamentMaster_; }

  /// Stores this player's result as it stands, and tells the room.
  void SendServerScore();
  /// Leaves the room as well, so that nobody waits for this player's result.
  void Quit();

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool CheckAllUserPlayReady();
  static bool CheckAllUserResultReady();
  static bool HasRoomSong();
  bool HasMusicEnded() const;
  void StartSong();
  void EndAsOwner();
  void GoOnWithoutRoom(std::string_view notice);

  void DisplayScoreListUpdate();
  void DisplayScoreListUpdateTournamentMaster();
  /// The scores, highest first, with the ranking list in the same order.
  std::span<const int> SortRanking();
  void UpdateMyRank();
  void UpdateTournamentMaster();

  RoomRefs room_;
  const bool isTournament_;
  const bool isTournamentMaster_;
  NetworkTemplate liveScores_{SynchroScoreObject::kTemplate,
                              [this]() -> auto& { return SynchroScoreObject::Build(*this); }};
  Ref<SynchroScoreObject> mySynchroScoreObject_;
  std::vector<Ref<SynchroScoreObject>> allPlyerSynchroScoreObject_;
  std::vector<int> scores_;
  bool isSongStart_ = false;
  bool isEndSent_ = false;
  bool isResultStored_ = false;
  bool resultTrigger_ = false;
  bool hasLeft_ = false;
};

}  // namespace olvex
