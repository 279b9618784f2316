#pragma once

#include <string>
#include <vector>

#include "Common/MessageBox/MsgInfo.h"
#include "Platform/Task/Task.h"

namespace olvex {

/// Modal dialogs from the message catalogue, in the current language.
struct MessageBox {
  /// Opens the dialog when awaited or started, with `param` in place of {0}, {1} ... Ends with the answer, or at once
  /// with `None` while another dialog is open.
  static Task<MsgResult> Show(MsgId eMsgId, std::vector<std::string> param = {});
  /// The general failure, or what kept the data folder from taking the last write that failed.
  static MsgId FailureMessage();
};

}  // namespace olvex
