#pragma once

#include <string>

#include "Support/ChildProcess.h"

namespace olvex::test {

/// An X server of the test's own, 1280 by 720, for a real window and for the desktop's own prompts.
class XServer {
 public:
  XServer();

  /// As DISPLAY takes it: ":N".
  const std::string& Display() const { return display_; }
  /// "DISPLAY=:N" and what keeps SDL from looking elsewhere.
  std::vector<std::string> Environment() const;

 private:
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}};
  std::string display_;
};

}  // namespace olvex::test
