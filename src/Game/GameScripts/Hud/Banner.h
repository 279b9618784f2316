#pragma once

#include <string>

#include "Platform/Draw/Paint.h"
#include "Platform/Scene/Object.h"

namespace olvex {

/// A band across the screen with large words. It starts inactive and sweeps in when it is activated; given `seconds`,
/// it then fades away again.
Object& AddBanner(Object& parent, std::string name, const char* words, Paint paint, float seconds = 0);

/// The dimmed screen of a lost play. It starts inactive.
Object& AddGameOverCover(Object& parent);

}  // namespace olvex
