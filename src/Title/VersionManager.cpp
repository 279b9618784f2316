#include "Title/VersionManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"
#include "Common/System/Parse.h"
#include "Platform/Core/Settings.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

VersionManager::VersionManager(const Text& label) {
  constexpr std::string_view kPrefix = "Ver. ";
  GameVersion = label.GetText();
  for (size_t at = 0; (at = GameVersion.find(kPrefix)) != std::string::npos;) GameVersion.erase(at, kPrefix.size());
}

Task<VersionManager::CheckValidVersionResult> VersionManager::CheckValidVersionAsync() {
  constexpr size_t kVersion = 1;
  constexpr size_t kValid = 3;
  const auto sheet = co_await GoogleSpreadsheet::ReadGameData("GameVersion");
  for (size_t i = 1; i < sheet.readData.size(); ++i) {
    const CsvRow& row = sheet.readData[i];
    if (row[kVersion] == GameVersion) co_return {true, ParseBool(row[kValid]).value_or(false)};
  }
  co_return {sheet.bResponseResult, false};
}

void AppStore::OpenStore() { Desktop::OpenUrl(Settings::Instance().storePage); }

}  // namespace olvex
