#pragma once

#include "Account/PlayFab/AccountRecovery.h"
#include "Common/Ui/Modal.h"
#include "Platform/Controls/TextField.h"

namespace olvex {

/// Asks the backend to mail a link with which the password can be reset.
class PasswordReset : public Component {
 public:
  struct Refs {
    TextField& mailInput;
    ui::Modal& resetObj;
  };

  explicit PasswordReset(Refs refs) : refs_(refs) {}

  void SendPasswordResetEmail() {
    RequestRecoveryMail(refs_.mailInput.GetText());
    refs_.resetObj.Close();
  }

 private:
  Refs refs_;
};

}  // namespace olvex
