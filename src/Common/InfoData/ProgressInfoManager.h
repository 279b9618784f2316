#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Common/System/Language.h"

namespace olvex {

enum class PrgId {
  Progress_0001,
  Progress_0002,
  Progress_0003,
  Progress_0004,
  Progress_0005,
  Progress_0006,
  Progress_0007
};

/// The lines that tell which step of the start-up is running.
class ProgressInfoManager {
 public:
  static constexpr std::string_view PATH_RESOURCES = "InfoDatas/ProgressMessage";

  void ReadProgressInfo();
  /// In the current language. Throws for an id that the table lacks.
  const std::string& GetProgressText(PrgId ePrgId) const {
    return prgTable_.at(ePrgId)[LanguageManager::CurrentLanguage()];
  }

 private:
  std::map<PrgId, PerLanguage<std::string>> prgTable_;
};

}  // namespace olvex
