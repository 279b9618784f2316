#pragma once

#include "MultiPlay/Room/ProfileCard.h"
#include "Result/Frame/ResultWindow.h"

namespace olvex {

/// A member's card on the room's result screen.
class MultiPlayResultUserTab final : public ProfileCard {
 public:
  static constexpr const char* kTemplate = "MultiPlayResultCount";
  static constexpr const char* kRack = "MultiPlayResults";
  static constexpr float kScale = 0.8f;

  static MultiPlayResultUserTab& Build();

  MultiPlayResultUserTab(const View& view, ResultWindow& cResultWindow, ui::Badge selectDiffcultyText)
      : ProfileCard(view), cResultWindow_(cResultWindow), selectDiffcultyText_(selectDiffcultyText) {}

  /// Makes this the local player's.
  void InitializeMultiPlayUserTab(const RhythmResult& resultData, Difficulty selectDiff);
  void OkButton();
  /// Has every member show all the cards.
  void DisplayResultUpdateMaster();

 private:
  void OnSerialize(RoomStream& stream) override;
  void OnCall(const std::string& name, ActorNumber sender) override;
  static void DisplayResultListUpdate() { Gather(kRack, kScale); }
  void DifficultyTextUpdate(Difficulty selectDifficulty) const;
  void ShowResult();

  ResultWindow& cResultWindow_;
  ui::Badge selectDiffcultyText_;
  /// Of another member's, only the values that are streamed.
  RhythmResult rhythmResult_;
  int selectDiffculty_ = 0;
};

}  // namespace olvex
