#pragma once

#include "Account/PopUpMenu/tPopUpMenu.h"
#include "Common/Ui/Page.h"
#include "Platform/Controls/Choice.h"

namespace olvex {

/// The notice that points to registration and to moving an account. It shows once a run, until the player ticks it
/// away.
class DataTransferInfomation : public Component {
 public:
  struct Refs {
    tPopUpMenu& popUpMenu;
    tFade& fade;
    Toggle& toggle;
  };

  explicit DataTransferInfomation(Refs refs) : refs_(refs) {}

  void OnClickRegistButton();
  void OnClickCloseButton() { object().SetActive(false); }
  void OnClickTransferButton();
  void OnChangeToggle() const;

 private:
  void Start() override;

  static inline bool isOnceDisplay = false;

  Refs refs_;
};

/// A strip along the bottom edge, which leaves the rest of the page in use.
void AddDataTransferNotice(ui::Page& page, tPopUpMenu& popUpMenu);

}  // namespace olvex
