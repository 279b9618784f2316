#pragma once

#include "Common/Ui/Modal.h"
#include "Title/TapText.h"

namespace olvex {

/// The title screen: it starts the game on a tap, and clears the cache.
class TitleManager : public Component {
 public:
  struct Refs {
    TapText& tapText;
    Button& startTapButton;
    ui::Modal& cashDialogObj;
    /// Shows that work is under way, and keeps every other button from interrupting it.
    Object& loadObj;
  };

  explicit TitleManager(Refs refs) : refs_(refs) {}

  Task<> StartButtonOnClick();

  void CashClear() { refs_.cashDialogObj.Open(); }
  /// Forgets every setting and the account.
  Task<> CashYes();
  void CashNo() { refs_.cashDialogObj.Close(); }

 private:
  void Awake() override;
  /// Names the records file that keeps the game's own server from starting.
  Task<> TellDamagedRecords();

  static inline bool init = false;

  Refs refs_;
  bool isLoading_ = false;
};

}  // namespace olvex
