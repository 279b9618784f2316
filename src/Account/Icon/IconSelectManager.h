/*
 * Declares the icon picker's logic, which reaches its controls through the references in Refs, so
 * they must outlive it.
 */
#pragma once

#include "Account/Profile/PickerPage.h"
#include "Common/Image/IconInfoManager.h"
#include "Platform/Controls/GridView.h"

namespace olvex {

struct IconItemData {
  std::string IconId;
  bool IsUnlock = false;
};

using IconGridView = GridView<IconItemData>;

/// Lists every icon, and sets one that the player owns as the profile's.
class IconSelectManager : public Component {
 public:
  struct Refs {
    IconGridView& gridView;
    TextField& selectIndexInputField;
    Text& owned;
    Image& iconImage;
    Object& lockObj;
    Text& unlockTerms;
    SetButton iconSetButton;
    tUserTab& userTab;
  };

  explicit IconSelectManager(Refs refs) : refs_(refs) {}

  void IconInfoUpdate(int index);
  Task<> IconSetButtonPush();

 private:
  void Start() override;

  Refs refs_;
  IconInfoManager cIconInfoMgr_;
  // Index into the icon list, in the grid's order; IconInfoUpdate sets it and IconSetButtonPush
  // reads it. It is 0 until the first selection.
  int selectIndex_ = 0;
};

}  // namespace olvex
