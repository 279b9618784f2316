#include "Common/InfoData/SongProfileManager.h"

#include "Common/InfoData/GoogleSpreadsheet.h"

namespace olvex {

namespace {

SongProfile ReadProfile(const CsvRow& row) {
  // Not kept, but a row without a number here is no profile.
  row.Float(5);
  return {row.Int(0), row[1], row[2], row[3], row.Float(4), row.Float(6)};
}

}  // namespace

Task<bool> SongProfileManager::ReadSongProfileAsync() {
  std::vector<SongProfile> profiles;
  const auto unlogged = [](const CsvRow&) { return ""; };
  if (!co_await GoogleSpreadsheet::ReadInfoTable(SHEET_NAME, &profiles, ReadProfile, unlogged)) co_return false;
  cSongProfileList.insert(cSongProfileList.end(), profiles.begin(), profiles.end());
  co_return true;
}

}  // namespace olvex
