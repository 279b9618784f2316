#pragma once

#include <string>

#include "Audio/Sound.h"

namespace olvex::content {

/// An Ogg Vorbis stream of exactly the sound's length. The same sound gives the same bytes.
std::string EncodeVorbis(const Sound& sound);

}  // namespace olvex::content
