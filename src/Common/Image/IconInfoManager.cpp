/*
 * Builds the list of profile icons and translates icon ids into pictures. `ReadIconList` composes
 * ids from the songs, the DAN courses and the fixed special sets; `AnalysisIconId` takes such an
 * id apart again, and `GetIcon` uses the parts to choose a picture. The two directions must agree
 * on the id format.
 */
#include "Common/Image/IconInfoManager.h"

#include <fmt/format.h>

#include "Common/Image/IconList.h"
#include "Common/InfoData/Grobal.h"
#include "Common/InfoData/MedleyInfoManager.h"
#include "Common/SongData/SongData.h"
#include "Common/System/Find.h"
#include "Common/System/Parse.h"

namespace olvex {

namespace {

using IconType = IconInfo::IconType;

constexpr int kDanSets = 4;

// Numbers start at 1 and have at least two digits: 'd', set 2 and count 3 give "d2_01", "d2_02"
// and "d2_03". A count of 0 gives an empty list.
std::vector<IconInfo> Numbered(char letter, IconType type, int set, int count) {
  std::vector<IconInfo> icons;
  for (int number = 1; number <= count; ++number)
    icons.push_back({fmt::format("{}{}_{:02}", letter, set, number), type});
  return icons;
}

// Grades 13 to 15 have names instead of numbers: set 2 gives "5DAN(第2回)" for 5 and "超DAN(第2回)" for
// 13.
std::string DanCourseName(int set, int number) {
  const std::string grade = number == 13 ? "超" : number == 14 ? "極" : number == 15 ? "神" : std::to_string(number);
  return fmt::format("{}DAN(第{}回)", grade, set);
}

}  // namespace

void IconInfoManager::ReadIconList() {
  const auto append = [this](const std::vector<IconInfo>& icons) {
    cIconInfoList.insert(cIconInfoList.end(), icons.begin(), icons.end());
  };
  // Assigning starts the list over, so a second call adds no duplicates. Songs that are loaded
  // later appear only after another call.
  cIconInfoList = {{std::string(DEFAULT_ICONID), IconType::Default}};
  for (const SongsInfo& song : Grobal::Instance().cSongsInfoMgr.GetSongsInfoList()) {
    cIconInfoList.push_back({"ja_" + song.songName, IconType::Jacket});
  }
  for (int set = 1; set <= kDanSets; ++set) append(GetDanIcons(set, MedleyInfoManager::GetDanMedleyInfo(set)));
  append(GetAchieveIcons(1, 1));
  append(GetAchieveIcons(2, 4));
}

// The pointer leads into the list and is invalid once `ReadIconList` runs again.
const IconInfo* IconInfoManager::FindIconInfo(std::string_view iconId) const {
  return FindBy(cIconInfoList, &IconInfo::iconId, iconId);
}

std::optional<IconIdParts> IconInfoManager::AnalysisIconId(std::string_view iconId) {
  if (iconId.starts_with("ja"))
    return IconIdParts{IconType::Jacket, std::string(iconId.size() > 3 ? iconId.substr(3) : "")};
  // Must precede the parsing below, because this id also starts with 'd' but holds no numbers.
  if (iconId == DEFAULT_ICONID) return IconIdParts{};
  if (!iconId.starts_with('d') && !iconId.starts_with('a')) return std::nullopt;

  const auto pieces = Split(iconId.substr(1), '_');
  const auto set = ParseInt(pieces.front());
  const auto number = ParseInt(pieces.back());
  // "d2_05" splits into "2" and "05", which is set 2, number 5. An id with a further "_" is
  // rejected even if its first and last pieces are numbers.
  if (pieces.size() != 2 || !set || !number) return std::nullopt;
  if (iconId.starts_with('d')) return IconIdParts{IconType::Dan, DanCourseName(*set, *number), *set, *number};
  return IconIdParts{IconType::Achive, "特別アイコン", *set, *number};
}

std::string IconInfoManager::GetIcon(std::string_view iconId) {
  const IconIdParts parts = AnalysisIconId(iconId).value_or(IconIdParts{});
  switch (parts.eIconType) {
    case IconType::Jacket:
      return SongData::GetJacket(parts.name);
    case IconType::Dan:
      return IconList::GetDANIcon(parts.set, parts.number);
    case IconType::Achive:
      return IconList::GetAchieveIcon(parts.set, parts.number);
    default:
      return IconList::GetDefaultIcon();
  }
}

// Only the number of courses matters; a course's position in the list, from 1, is its icon number.
std::vector<IconInfo> IconInfoManager::GetDanIcons(int set, const std::vector<MedleyInfo>& courses) {
  return Numbered('d', IconType::Dan, set, static_cast<int>(courses.size()));
}

std::vector<IconInfo> IconInfoManager::GetAchieveIcons(int set, int count) {
  return Numbered('a', IconType::Achive, set, count);
}

}  // namespace olvex
