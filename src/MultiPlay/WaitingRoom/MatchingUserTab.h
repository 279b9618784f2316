#pragma once

#include "MultiPlay/Room/ProfileCard.h"

namespace olvex {

/// A member's card in the waiting room.
class MatchingUserTab final : public ProfileCard {
 public:
  static constexpr const char* kTemplate = "UserTabMatching";
  static constexpr const char* kRack = "UserList";
  static constexpr float kScale = 0.7f;

  static MatchingUserTab& Build();
  /// Another member's, which may come long after that member's call to place it.
  static MatchingUserTab& BuildCopy();

  explicit MatchingUserTab(const View& view) : ProfileCard(view) {}

  void InitializeUserTab();
  void AllPlayerDisplayPlayerListUpdate();
  static void DisplayPlayerListUpdate();
  void DisplayReadyUpdate() const { ShowReady(isReady); }

  /// Tells the room too.
  void SetReady(bool ready);
  void SongChangeUpdate() { SetReady(false); }

 private:
  void OnSerialize(RoomStream& stream) override;
  void OnCall(const std::string& name, ActorNumber sender) override;
};

}  // namespace olvex
