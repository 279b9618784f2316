#pragma once

#include <string>

#include "Platform/Device/Assets.h"

namespace olvex {

/// `path` when a picture ships under that resource path; otherwise empty, which stands for no picture.
inline std::string PictureIfExists(const std::string& path) { return Assets::Exists(path + ".png") ? path : ""; }

}  // namespace olvex
