#pragma once

#include "Account/Profile/ProfileParts.h"
#include "MultiPlay/Room/RoomCard.h"

namespace olvex {

/// A card that shows who a member is and whether they are ready.
class ProfileCard : public RoomCard {
 public:
  struct View {
    Shape& frame;
    Text& userNameText;
    Text& rateText;
    Image& userIcon;
    TitlePlate achievement;
    Object& readyObject;
    Object& ownerMark;
  };

  std::string userName;
  float rate = 0;
  std::string achievementId;
  std::string iconId;
  bool isReady = false;

  void DisplayUserDataUpdate();

 protected:
  explicit ProfileCard(const View& view);

  /// Makes this the local player's card, for the whole room to see.
  void TakeOwnProfile(const std::string& templateName);
  /// The five values that both kinds of card begin their streams with.
  void SyncProfile(RoomStream& stream);
  void ShowReady(bool shown) const { view_.readyObject.SetActive(shown); }

 private:
  void Update() override;

  View view_;
  std::optional<std::string> shownAchievementId_;
};

}  // namespace olvex
