#pragma once

#include <filesystem>
#include <string>

#include "Platform/Task/Task.h"

namespace olvex {

/// The desktop's stand-in for a phone's share sheet: it shows the picture and the text, and can copy the one and open
/// the other's folder.
struct ShareSheet {
  struct Outcome {
    /// "Shared" or "NotShared".
    std::string result;
    std::string selectedApp;
  };

  /// Ends when the player closes the sheet.
  static Task<Outcome> Share(std::filesystem::path picture, std::string text, std::string link);
};

}  // namespace olvex
