#pragma once

#include <string>

namespace olvex {

/// What "MedleySelect" opens on. Its manager derives from this, and the screens that lead there write it.
struct MedleySelection {
  /// The family of DAN courses that the menu's DAN button opens.
  static constexpr const char* kNewDan = "NewDAN";

  /// `kNewDan`, "DAN" or the name of a medley event.
  static inline std::string medleyName;
};

}  // namespace olvex
