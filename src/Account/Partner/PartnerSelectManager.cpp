/*
 * Reads the partners from a CSV file, works out which are unlocked and shows the chosen one with
 * its terms. A tap on a cell only previews a partner; PartnerSetButtonPush saves it.
 */
#include "Account/Partner/PartnerSelectManager.h"

#include "Account/Partner/PartnerUnlock.h"
#include "Account/User/MyUserData.h"
#include "Common/Image/BossImage.h"
#include "Common/InfoData/ReadCSV.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"

namespace olvex {

void PartnerSelectManager::Start() {
  // Needed before the records are read, as IsUnlocked looks up bosses for each row.
  cBossInfoMgr_.ReadBossInfo();
  auto items = ReadCSV::ReadRecords("InfoDatas/PartnerInfo", ReadCSV::Header::None, [this](const CsvRow& row) {
    return PartnerSelectItemData{row[0], row[1], row[2], row[4], IsUnlocked(row[2])};
  });
  // Counted here because the items are moved into the grid further down.
  refs_.owned.SetText(
      fmt::format("{} / {}", std::ranges::count_if(items, &PartnerSelectItemData::IsUnlock), items.size()));
  refs_.gridView.OnCellClicked([this](int index) {
    const PartnerSelectItemData& partner = refs_.gridView.Items()[index];
    refs_.gridView.UpdateSelection(index);
    PartnerInfoUpdate(partner.FileName, partner.UnlockText, partner.IsUnlock);
  });
  tBGMPlayer::Instance().TitleMusicPlay();
  refs_.gridView.UpdateData(std::move(items));
  refs_.gridView.JumpTo(0);
  PartnerInfoUpdate("DefoPimlo", "最初から所持", true);
}

// An id is a two-letter prefix, one character that is skipped, and a name: "pk_Abc" asks for the
// pack "AbcPack". The min keeps substr within range for a bare "df". An unknown boss, or a prefix
// without a damage figure, leaves the partner locked.
bool PartnerSelectManager::IsUnlocked(std::string_view unlockId) const {
  const std::string_view prefix = unlockId.substr(0, 2);
  const std::string name(unlockId.substr(std::min<size_t>(3, unlockId.size())));
  if (prefix == "df") return true;
  if (prefix == "pk") return MyUserData::cUser().cSongPackDataMgr.ExistsSongPack(name + "Pack");
  const BossInfo* boss = cBossInfoMgr_.FindBossInfo(name);
  const auto needed = boss != nullptr ? DamageToWin(prefix, *boss) : std::nullopt;
  return needed && MyUserData::cUser().cBossDataMgr.GetBossTotalDamage(name) >= *needed;
}

void PartnerSelectManager::PartnerInfoUpdate(std::string_view partnerImageName, std::string_view unlockMethod,
                                             bool isUnlock) {
  selectPartnerId_ = partnerImageName;
  refs_.partnerImage.SetSprite(BossImage::GetBossImage(partnerImageName));
  refs_.unlockTerms.SetText(unlockMethod);
  refs_.partnerSetButton.Offer(isUnlock);
}

void PartnerSelectManager::PartnerSetButtonPush() {
  // Saved before Refresh, because the cells compare themselves with the saved name.
  ySaveData::SavePartnerName(selectPartnerId_);
  refs_.pertnerChara.ChangePartner();
  refs_.gridView.Refresh();
}

}  // namespace olvex
