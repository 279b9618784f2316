#pragma once

#include <string>
#include <string_view>

#include "Common/Image/Picture.h"

/// The pictures of bosses and partners.
namespace olvex::BossImage {

/// Empty when there is none of that name.
inline std::string GetBossImage(std::string_view bossName) {
  return PictureIfExists("BossImages/" + std::string(bossName));
}

inline std::string GetBossNosetImage() { return "BossImages/Noset"; }

}  // namespace olvex::BossImage
