#pragma once

#include "Common/Ui/Modal.h"

namespace olvex {

/// A light notice that the next tap closes, for the multiplayer screens.
class WarningBox : public Component {
 public:
  struct Refs {
    ui::Modal& InfoBox;
    Text& InfoText;
  };

  explicit WarningBox(Refs refs) : refs_(refs) {}

  void Info(std::string_view infoText);
  void VerWarningStoreButtonOnClick();
  bool IsOpen() const { return flgWarning_; }

 private:
  void Update() override;

  Refs refs_;
  bool flgWarning_ = false;
  bool flgMessageClose_ = false;
  /// Counts the notices, so that the timers of one leave the next alone.
  int notice_ = 0;
};

WarningBox& AddWarningBox(Scene& scene);

}  // namespace olvex
