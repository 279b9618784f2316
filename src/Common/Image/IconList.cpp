/*
 * Builds resource paths for numbered icons, taking folder and file prefix from the set number; an
 * unknown set or an absent picture gives an empty path.
 */
#include "Common/Image/IconList.h"

#include <array>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "Common/Image/Picture.h"

namespace olvex::IconList {

namespace {

constexpr std::array<std::string_view, 4> kDanFileNames{"IconList_", "icon2_", "Dan3_", "Dan4_"};
constexpr std::array<std::string_view, 2> kAchieveFileNames{"achive1_", "achive2_"};

std::string FromSet(std::string_view folder, std::span<const std::string_view> fileNames, int set, int number) {
  // Sets count from 1 and the prefixes from 0, so DAN set 2 with number 7 becomes
  // IconImages/DANIcons/Dan2/icon2_7.
  if (set < 1 || set > std::ssize(fileNames)) return "";
  return PictureIfExists(fmt::format("{}{}/{}{}", folder, set, fileNames[set - 1], number));
}

}  // namespace

std::string GetDefaultIcon() { return "DefaultIcon"; }

std::string GetDANIcon(int set, int number) { return FromSet("IconImages/DANIcons/Dan", kDanFileNames, set, number); }

std::string GetAchieveIcon(int set, int number) {
  return FromSet("IconImages/AchiveIcons/achieve_", kAchieveFileNames, set, number);
}

}  // namespace olvex::IconList
