#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Scene/Placement.h"

/// What a player would see on the screen.
namespace olvex::drive {

/// In tree order.
std::vector<Placement> VisibleObjects();

/// The visible object that has `name` as its name or as the end of its path. Of several, one that a tap would reach.
std::optional<Placement> FindVisible(std::string_view name);

/// Whether the object is meant to be tapped.
bool IsControl(const Object& object);

/// Whether a tap on the object's middle reaches a control that acts on it: its own, a parent's or a child's.
bool IsReachable(const Placement& placement);

/// Whether any visible text contains `text`.
bool IsTextShown(std::string_view text);

}  // namespace olvex::drive
