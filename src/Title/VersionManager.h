#pragma once

#include <string>

#include "Platform/Text/Text.h"

namespace olvex {

/// Asks the version sheet whether this build may still be played.
class VersionManager : public Component {
 public:
  struct CheckValidVersionResult {
    /// The sheet was read.
    bool bResponseResult = false;
    bool isValid = false;
  };

  static inline std::string GameVersion;

  /// `label` reads "Ver. " and the version.
  explicit VersionManager(const Text& label);

  static Task<CheckValidVersionResult> CheckValidVersionAsync();
};

struct AppStore {
  static void OpenStore();
};

}  // namespace olvex
