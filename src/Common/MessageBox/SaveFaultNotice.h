#pragma once

#include "Platform/Scene/Component.h"

namespace olvex {

/// Tells the player, once a run and on whichever screen it happens, that the settings could not be saved.
class SaveFaultNotice : public Component {
 public:
  /// Puts it on the lasting canvas, where it stays for the run.
  static void Install();

 private:
  void Awake() override;
  Task<> TellOnce();
};

}  // namespace olvex
