/*
 * Fills the grid with every icon, shows the details of the selected one and sets it as the
 * player's. A selection's index is used directly in the icon list, so the grid's items must keep
 * that list's order.
 */
#include "Account/Icon/IconSelectManager.h"

#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Lists.h"
#include "Platform/Text/Unicode.h"

namespace olvex {
namespace {

bool Owns(const IconInfo& icon) { return MyUserData::cUser().cIconDataMgr.IsUnlockIcon(icon.iconId); }

/// Rich text.
std::string UnlockTermsOf(const IconInfo& icon) {
  switch (icon.eIconType) {
    case IconInfo::IconType::Jacket:
      // The jacket's name follows a three-character prefix in the id. NFC joins split characters,
      // such as a kana and its separate voicing mark, into one.
      return Unicode::Nfc(icon.iconId.substr(3)) + "<br>MAS以下全譜面プレイ";
    case IconInfo::IconType::Dan:
      return "該当段位完走";
    case IconInfo::IconType::Default:
      return "初期解禁";
    default:
      return "？？？？？";
  }
}

}  // namespace

void IconSelectManager::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  cIconInfoMgr_.ReadIconList();
  std::vector<IconItemData> items;
  for (const IconInfo& icon : cIconInfoMgr_.GetIconInfoList()) items.push_back({icon.iconId, Owns(icon)});
  // Counted here because the items are moved into the grid two steps later.
  refs_.owned.SetText(fmt::format("{} / {}", std::ranges::count_if(items, &IconItemData::IsUnlock), items.size()));
  refs_.gridView.onSelectionChanged = [this](int index) { IconInfoUpdate(index); };
  refs_.gridView.UpdateData(std::move(items));
  ui::SelectByIndexField(refs_.gridView, refs_.selectIndexInputField);
}

void IconSelectManager::IconInfoUpdate(int index) {
  selectIndex_ = index;
  const IconInfo& icon = cIconInfoMgr_.GetIconInfoList().at(index);
  ShowIcon(refs_.iconImage, icon.iconId);
  refs_.lockObj.SetActive(!Owns(icon));
  refs_.iconSetButton.Offer(Owns(icon));
  refs_.unlockTerms.SetRichText(UnlockTermsOf(icon));
}

Task<> IconSelectManager::IconSetButtonPush() {
  const std::string iconId = cIconInfoMgr_.GetIconInfoList().at(selectIndex_).iconId;
  if (co_await MyUserData::cUser().cPlayerDataMgr.ChangeIconIdAsync(iconId, 0)) {
    refs_.userTab.IconUpdate();
    // Makes the cells look up the worn icon again, which moves the in-use mark.
    refs_.gridView.Refresh();
  } else {
    co_await MessageBox::Show(MsgId::Message_FFFF0000, {"", ""});
  }
}

}  // namespace olvex
