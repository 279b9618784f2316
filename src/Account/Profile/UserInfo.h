#pragma once

#include <string>

namespace olvex {

/// Who the player is, or a guest's defaults while nobody is logged in.
struct UserInfo {
  static std::string _UserName();
  static std::string _UserIcon();
  static std::string _UserTitle();
  static float _Rate();
};

}  // namespace olvex
