/*
 * Writes notes, lanes and tempos as comma-separated rows and counts the judged units of a chart.
 * Notes and glitches are first gathered in a map by step, which sorts them and joins what shares a
 * step into one row. Lane and tempo rows that would add nothing are left out.
 */
#include "Chart/ChartText.h"

#include <cmath>

#include <fmt/format.h>

namespace olvex::content {
namespace {

struct Row {
  std::string tap, longs, hold;
};

// An empty cell is written as "n". The result may point into `text`, which must outlive it.
std::string_view Cell(const std::string& text) { return text.empty() ? std::string_view("n") : text; }

std::string LaneCells(const LaneValues& values) {
  std::string cells;
  // Rounds to two decimals: 1.2345 becomes 123, then 1.23.
  for (const double value : values) cells += fmt::format(",{}", static_cast<double>(std::lround(value * 100)) / 100);
  return cells;
}

}  // namespace

std::string NoteText(const Chart& chart, const Arrangement& arrangement) {
  std::map<int, Row> rows;
  for (const auto& note : chart.notes) {
    // One character is enough because lanes run from 0 to 9; lane 3 is '3' or 'd'.
    const auto digit = static_cast<char>('0' + note.lane);
    const auto letter = static_cast<char>('a' + note.lane);
    auto& row = rows[note.step];
    switch (note.kind) {
      case NoteKind::Tap:
        row.tap += digit;
        break;
      case NoteKind::Long:
        row.longs += digit;
        // The end goes into its own row: lane 3 from step 480 with length 240 puts "3" at 480 and
        // "d" at 720. Inserting that row leaves `row` valid, as a map does not move its elements.
        rows[note.End()].longs += letter;
        break;
      case NoteKind::Hold:
        row.hold += digit;
        break;
      case NoteKind::Hazard:
        row.hold += letter;
        break;
      default:
        row.tap = note.kind == NoteKind::OneOfFour ? "a" : note.kind == NoteKind::OneOfFive ? "b" : "c";
    }
  }
  // Glitches lie between the beats and random taps on them, so a random tap's cell stays its letter alone.
  for (const auto& [step, letter] : chart.glitches) rows[step].tap += letter;

  std::string text;
  for (const auto& [step, row] : rows) {
    text += fmt::format("{},{},{},{}\n", arrangement.Position(step), Cell(row.tap), Cell(row.longs), Cell(row.hold));
  }
  return text;
}

std::string LaneText(const LaneTrack& track, LaneValues LanePose::*values) {
  std::string text;
  for (std::size_t index = 0; index < track.size(); ++index) {
    const auto& current = track[index].*values;
    const bool inner = index > 0 && index + 1 < track.size();
    // Both ends of a constant stretch must stay, or the even movement between rows would start too
    // early. Values 1, 1, 1, 2 at steps 0, 2, 4, 6 give rows for 0, 4 and 6.
    if (inner && current == track[index - 1].*values && current == track[index + 1].*values) continue;
    text += fmt::format("{}{}\n", index * kPoseSteps, LaneCells(current));
  }
  return text;
}

std::string TempoText(const Arrangement& arrangement) {
  std::string text;
  double bpm = 0;
  for (const auto& section : arrangement.sections) {
    if (section.bpm != bpm) text += fmt::format("{},{}\n", section.start, section.bpm);
    bpm = section.bpm;
  }
  return text;
}

int JudgeUnits(const Chart& chart, const ChartOrder& order) {
  int units = 0;
  for (const auto& note : chart.notes) {
    if (note.kind == NoteKind::Hazard && !order.HasFlag("Dmg")) continue;
    // A tap, a long and a two-of-five make 1 + 2 + 2 = 5.
    units += note.kind == NoteKind::Long || note.kind == NoteKind::TwoOfFive ? 2 : 1;
  }
  return units;
}

}  // namespace olvex::content
