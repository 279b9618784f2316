#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/InfoData/MedleyInfo.h"

namespace olvex {

struct IconInfo {
  enum class IconType { Jacket, Dan, Achive, Default };

  std::string iconId;
  IconType eIconType = IconType::Default;
};

/// What an icon id says.
struct IconIdParts {
  IconInfo::IconType eIconType = IconInfo::IconType::Default;
  /// A jacket's song name, a DAN icon's course name, or the caption of a special icon.
  std::string name;
  int set = 0;
  int number = 0;
};

/// The icons that a profile can wear: "df_default", "ja_" and a song name, "d2_05" for a course, "a1_01" for a special.
class IconInfoManager {
 public:
  static constexpr std::string_view DEFAULT_ICONID = "df_default";

  void ReadIconList();
  const std::vector<IconInfo>& GetIconInfoList() const { return cIconInfoList; }
  const IconInfo* FindIconInfo(std::string_view iconId) const;

  static std::optional<IconIdParts> AnalysisIconId(std::string_view iconId);
  /// The default icon for a text that is no icon id; empty for an id whose picture does not exist.
  static std::string GetIcon(std::string_view iconId);
  static std::vector<IconInfo> GetDanIcons(int set, const std::vector<MedleyInfo>& courses);
  static std::vector<IconInfo> GetAchieveIcons(int set, int count);

  std::vector<IconInfo> cIconInfoList;
};

}  // namespace olvex
