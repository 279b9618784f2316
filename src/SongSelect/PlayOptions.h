#pragma once

#include <string_view>

#include "Platform/Scene/Object.h"

/// The switches that outlast a play: "exJudge", which is saved, and "auto" and "mirror", which last until the game
/// ends.
namespace olvex::PlayOptions {

/// Any other name changes nothing.
void Flip(std::string_view modname);
/// Lights an option's button, or dims it.
void ShowSwitch(Object& button, bool on);

}  // namespace olvex::PlayOptions
