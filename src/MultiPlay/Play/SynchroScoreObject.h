#pragma once

#include "MultiPlay/Play/Standing.h"
#include "MultiPlay/Room/RoomCard.h"
#include "Platform/Draw/Image.h"
#include "Platform/Text/Text.h"

namespace olvex {

class MultiPlayGameManager;

/// Shows a standing: the leader's in gold.
void ShowStanding(const Standing& standing, Text& rankText, Text& distanceText);

/// A member's live score.
class SynchroScoreObject final : public RoomCard {
 public:
  struct View {
    Text& scoreText;
    Image& userIcon;
    Object& tournamentObj;
    Text& rankText;
    Text& plusScoreText;
  };

  static constexpr const char* kTemplate = "MultiScoreObject";

  /// Small for the edge of a play, or large for a tournament's owner.
  static SynchroScoreObject& Build(MultiPlayGameManager& manager);

  SynchroScoreObject(MultiPlayGameManager& manager, const View& view) : multiPlayGameManager_(manager), view_(view) {}

  int myScore = 0;
  std::string iconId;

  /// Makes this the local player's.
  void InitializeObject();
  void InitializeTournamentModeMaster() const { view_.tournamentObj.SetActive(true); }
  void UpdateTournamentInfo(const Standing& standing) const;
  /// Ends the play on every device.
  void SendAllPlayerResults();

 private:
  void OnSerialize(RoomStream& stream) override;
  void OnCall(const std::string& name, ActorNumber sender) override;

  MultiPlayGameManager& multiPlayGameManager_;
  View view_;
  bool isInitializeIcon_ = false;
};

}  // namespace olvex
