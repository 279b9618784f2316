#pragma once

#include <string_view>

#include "Platform/Scene/Object.h"

/// The switches that outlast a play: `kExJudge`, which is saved, and `kAuto` and `kMirror`, which last until the game
/// ends.
namespace olvex::PlayOptions {

inline constexpr const char* kExJudge = "exJudge";
inline constexpr const char* kAuto = "auto";
inline constexpr const char* kMirror = "mirror";

/// Any other name changes nothing.
void Flip(std::string_view modname);
/// Lights an option's button, or dims it.
void ShowSwitch(Object& button, bool on);

}  // namespace olvex::PlayOptions
