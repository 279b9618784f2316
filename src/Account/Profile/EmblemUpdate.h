#pragma once

#include "Account/Profile/ProfileParts.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// Asks whether to wear the emblem of a DAN grade, or to take it off. It destroys itself when it closes.
class EmblemUpdate : public Component {
 public:
  struct Refs {
    DanEmblem emblem;
    Object& updateObj;
    Object& removeObj;
  };

  explicit EmblemUpdate(Refs refs) : refs_(refs) {}

  /// The grade whose emblem the player wears; 0 for none.
  static int WornDan();

  void WindowInitialized(int danCount, bool isRemove);
  void windowClose();
  Task<> DanSetButtonPush() { return Wear(displayDanCount_); }
  Task<> DanRemoveButtonPush() { return Wear(0); }

 private:
  Task<> Wear(int dan);

  Refs refs_;
  int displayDanCount_ = 0;
};

/// A new window, already open, over the current scene.
EmblemUpdate& AddEmblemWindow();

}  // namespace olvex
