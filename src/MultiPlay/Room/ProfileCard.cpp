/*
 * Fills a member's card from the local account or from the room's stream and draws it.
 * `TakeOwnProfile` draws by itself, whereas after `SyncProfile` the caller has to call
 * `DisplayUserDataUpdate`.
 */
#include "MultiPlay/Room/ProfileCard.h"

#include "Account/Profile/UserInfo.h"
#include "MultiPlay/Room/PeerValues.h"
#include "MultiPlay/Room/RoomRules.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

ProfileCard::ProfileCard(const View& view) : view_(view) {
  ShowReady(false);
  view_.ownerMark.SetActive(false);
}

void ProfileCard::TakeOwnProfile(const std::string& templateName) {
  userName = UserInfo::_UserName();
  rate = UserInfo::_Rate();
  achievementId = UserInfo::_UserTitle();
  iconId = UserInfo::_UserIcon();
  view_.frame.style.stroke = ui::kCyan;
  DisplayUserDataUpdate();
  // Comes last, so that the card already holds the profile when the room learns of it.
  Instantiate(templateName);
}

void ProfileCard::SyncProfile(RoomStream& stream) {
  constexpr float kHighestRate = 99.999f;
  PeerValues::SyncText(stream, userName);
  PeerValues::SyncUpTo(stream, rate, kHighestRate);
  PeerValues::SyncText(stream, achievementId);
  PeerValues::SyncIconId(stream, iconId);
  stream.Sync(isReady);
}

void ProfileCard::DisplayUserDataUpdate() {
  view_.userNameText.SetText(userName);
  view_.rateText.SetText(NumberText(rate, "00.000"));
  ShowIcon(view_.userIcon, iconId);
  // Showing a title again would start its scrolling over.
  if (std::exchange(shownAchievementId_, achievementId) != achievementId) view_.achievement.Show(achievementId);
}

// Asked anew every frame, so the mark moves by itself when the room gets another owner.
void ProfileCard::Update() { view_.ownerMark.SetActive(RoomRules::IsOwner(Owner())); }

}  // namespace olvex
