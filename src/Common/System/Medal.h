#pragma once

#include <string_view>

#include "Common/System/EnumMap.h"

namespace olvex {

/// Worst first. The numbers are stored in the cloud.
enum class Medal { None, Clear, Hard, ExHard, FullCombo, AllJust };

constexpr std::string_view Name(Medal medal) {
  return EnumMap<Medal, std::string_view, 6>{"None", "Clear", "Hard", "ExHard", "FullCombo", "AllJust"}[medal];
}

}  // namespace olvex
