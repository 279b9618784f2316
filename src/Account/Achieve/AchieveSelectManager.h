#pragma once

#include "Account/Profile/PickerPage.h"
#include "Common/InfoData/AchieveInfoManager.h"
#include "Platform/Controls/GridView.h"

namespace olvex {

struct AchieveItemData {
  /// Into the catalogue's `achieveDatas`.
  int AchieveIndex = 0;
};

using AchieveGridView = GridView<AchieveItemData>;

/// Lists the titles that the player has or may know of, and sets an earned one as the profile's.
class AchieveSelectManager : public Component {
 public:
  struct Refs {
    AchieveGridView& gridView;
    TextField& selectIndexInputField;
    Text& owned;
    TitlePlate unlockBack;
    tScrollText& scrollTextUnlockMethod;
    SetButton setButton;
    Object& loadingObj;
    tUserTab& userTab;
  };

  explicit AchieveSelectManager(Refs refs) : refs_(refs) {}

  void AchieveInfoUpdate(int achieveIndex);
  void AchieveSetButtonPush();

 private:
  void Start() override;
  Task<> SetTitleId(std::string achieveId);

  Refs refs_;
  int selectIndex_ = 0;
  bool achieveChangeWaitFlg_ = false;
};

}  // namespace olvex
