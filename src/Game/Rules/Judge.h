#pragma once

#include <optional>

namespace olvex {

/// The grade of one note. The values index pictures and colours.
enum class Judge { PerfectJust, Just, Good, Ok, Miss, LimitBreakJust };

/// What the fast/late label tells. The values index its pictures.
enum class TimingMark { Fast, Late, Damage };

// Half-widths in seconds, each with its boundary.
inline constexpr float lbjustTim = 0.025f;
inline constexpr float pjustTim = 0.04167f;
inline constexpr float justTim = 0.06f;
inline constexpr float goodTim = 0.0825f;
inline constexpr float okTim = 0.11f;
inline constexpr float missTim = 0.12f;
/// How long a held long note survives without its finger.
inline constexpr float longOutTime = 0.08f;
/// How long before its end a long note may be let go.
inline constexpr float longGraceTim = 0.12f;

constexpr bool IsWithin(float offset, float window) { return -window <= offset && offset <= window; }

/// The grade of a touch that is `offset` seconds late; nothing when the note is out of its reach.
constexpr std::optional<Judge> JudgeOffset(float offset, bool limitBreak = false) {
  if (limitBreak && IsWithin(offset, lbjustTim)) return Judge::LimitBreakJust;
  if (IsWithin(offset, pjustTim)) return Judge::PerfectJust;
  if (IsWithin(offset, justTim)) return Judge::Just;
  if (IsWithin(offset, goodTim)) return Judge::Good;
  if (IsWithin(offset, okTim)) return Judge::Ok;
  if (IsWithin(offset, missTim)) return Judge::Miss;
  return std::nullopt;
}

/// Whether a note at `time` that nobody touched is lost when the judge's clock reads `now`.
constexpr bool HasPassed(float time, float now) { return time + okTim <= now; }

/// Fast or late, for a hit whose grade is `lowestMarked` or worse. `clock` is without the judge delay.
constexpr std::optional<TimingMark> MarkOf(Judge judge, int lowestMarked, float clock, float time) {
  if (judge != Judge::Ok && (judge > Judge::Ok || static_cast<int>(judge) < lowestMarked)) return std::nullopt;
  return clock > time ? TimingMark::Late : TimingMark::Fast;
}

}  // namespace olvex
