#pragma once

#include "Account/MyPage/tMyPage.h"
#include "Account/PopUpMenu/tPopUpMenu.h"
#include "Account/Profile/tUserTab.h"
#include "Common/Ui/Page.h"

namespace olvex {

/// The top right of a page: the profile strip, and the pop-up menu with My Page and the settings.
struct ProfileHeader {
  tUserTab& userTab;
  tPopUpMenu& menu;
  tMyPage& myPage;
};

ProfileHeader AddProfileHeader(ui::Page& page);

/// The strip alone, for a screen that must not be left through the menu.
tUserTab& AddUserTab(ui::Page& page);

}  // namespace olvex
