#pragma once

#include <string>

/// The resource paths of the icons that are not jackets; empty when there is no such picture.
namespace olvex::IconList {

std::string GetDefaultIcon();
std::string GetDANIcon(int set, int number);
std::string GetAchieveIcon(int set, int number);

}  // namespace olvex::IconList
