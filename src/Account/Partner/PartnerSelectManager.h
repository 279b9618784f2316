#pragma once

#include "Account/Partner/PertnerChara.h"
#include "Account/Profile/PickerPage.h"
#include "Common/InfoData/BossInfoManager.h"
#include "Platform/Controls/GridView.h"

namespace olvex {

struct PartnerSelectItemData {
  std::string DisplayName;
  /// Its picture under "BossImages/", and the value that the device keeps.
  std::string FileName;
  std::string UnlockId;
  std::string UnlockText;
  bool IsUnlock = false;
};

using PartnerSelectGridView = GridView<PartnerSelectItemData>;

/// Lists the partners, and makes one that the player has won this device's.
class PartnerSelectManager : public Component {
 public:
  struct Refs {
    PartnerSelectGridView& gridView;
    Text& owned;
    Image& partnerImage;
    Text& unlockTerms;
    SetButton partnerSetButton;
    PertnerChara& pertnerChara;
  };

  explicit PartnerSelectManager(Refs refs) : refs_(refs) {}

  void PartnerInfoUpdate(std::string_view partnerImageName, std::string_view unlockMethod, bool isUnlock);
  void PartnerSetButtonPush();

 private:
  void Start() override;
  bool IsUnlocked(std::string_view unlockId) const;

  Refs refs_;
  BossInfoManager cBossInfoMgr_;
  std::string selectPartnerId_;
};

}  // namespace olvex
