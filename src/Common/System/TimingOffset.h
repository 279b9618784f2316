#pragma once

namespace olvex {

/// Every stored timing offset counts in fourteenths of a second.
inline constexpr float kOffsetUnitsPerSecond = 14;

/// An offset that applies to every music clock, in those units.
inline constexpr float ALLPRESET = 0;

}  // namespace olvex
