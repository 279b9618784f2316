#pragma once

#include "Audio/Performance.h"
#include "Audio/Sound.h"

namespace olvex::content {

/// Plays a performance on the General MIDI sound font. Its instruments differ widely in loudness, so
/// each channel is first measured alone and then set to the level that the style asks for.
Sound Synthesise(const Performance& performance);

}  // namespace olvex::content
