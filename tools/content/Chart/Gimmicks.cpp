#include "Chart/Gimmicks.h"

#include <algorithm>

namespace olvex::content {
namespace {

constexpr int kLowestDamageLevel = 80;
/// Time enough to read a lane that chance chose, or to get a finger out of a damage note's way.
constexpr double kClearance = 0.2;

bool IsNear(const Charting& charting, const ChartNote& note, int step) {
  return charting.SecondsBetween(step, note.step) < kClearance &&
         charting.SecondsBetween(note.End(), step) < kClearance;
}

/// Turns the taps that stand alone on a beat into random ones.
void AddDice(const Charting& charting, std::vector<ChartNote>& notes) {
  for (std::size_t index = 0; index < notes.size(); ++index) {
    const int step = notes[index].step;
    const int lanes = charting.StageAt(step).lanes;
    if (step % kBeat != 0 || lanes > 5) continue;
    const bool crowded = std::any_of(notes.begin(), notes.end(), [&](const auto& other) {
      return IsNear(charting, other, step) && (other.step != step || other.kind != NoteKind::Tap);
    });
    const bool pair = index + 1 < notes.size() && notes[index + 1].step == step;
    if (crowded || (pair && lanes == 4)) {
      while (index + 1 < notes.size() && notes[index + 1].step == step) ++index;
    } else if (pair) {
      notes[index].kind = NoteKind::TwoOfFive;
      std::erase_if(notes, [&](const auto& other) { return other.step == step && other.kind == NoteKind::Tap; });
    } else {
      notes[index].kind = lanes == 4 ? NoteKind::OneOfFour : NoteKind::OneOfFive;
    }
  }
}

/// Lays hazards on the backbeats, in outer lanes that no finger needs. Dummy holds keep the same
/// distance, since in a course they turn into damage notes when its first song has those.
void AddHazards(const Charting& charting, std::vector<ChartNote>& notes) {
  std::vector<ChartNote> hazards;
  for (int step = FirstPlayableStep(charting.arrangement) + kBeat; step < charting.arrangement.Steps();
       step += 2 * kBeat) {
    const auto role = charting.arrangement.SectionAt(step).role;
    const bool wanted = role == Role::Break || role == Role::Bridge || role == Role::Finale || charting.order.labId;
    if (!wanted || charting.onsets[step].notes == 0) continue;
    const auto& stage = charting.StageAt(step);
    for (const int lane : {stage.FirstLane(), stage.FirstLane() + stage.lanes - 1}) {
      const bool needed = std::any_of(notes.begin(), notes.end(), [&](const auto& note) {
        return (note.lane == lane || note.IsRandom()) && IsNear(charting, note, step);
      });
      if (!needed) hazards.push_back({NoteKind::Hazard, step, lane});
    }
  }
  const auto added = notes.insert(notes.end(), hazards.begin(), hazards.end());
  std::inplace_merge(notes.begin(), added, notes.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
}

/// The picture breaks up as a bridge builds, and is whole again before the chorus has to be read.
void AddGlitches(const Charting& charting, Chart& chart) {
  for (const auto& section : charting.arrangement.sections) {
    if (section.role == Role::Bridge) {
      chart.glitches.insert({{section.End() - kBar + 1, 'w'}, {section.End() - 7, 'x'}, {section.End() - 3, 'y'}});
      chart.glitches[section.End() - 1] = 'r';
    } else if (section.role == Role::Finale) {
      chart.glitches[section.start + 1] = 'z';
    }
  }
}

}  // namespace

void AddGimmicks(const Charting& charting, Chart& chart) {
  const auto& order = charting.order;
  if (order.gimmicks.dice) AddDice(charting, chart.notes);
  if (order.HasFlag("Dmg") ? order.level >= kLowestDamageLevel : order.gimmicks.ghosts)
    AddHazards(charting, chart.notes);
  if (order.gimmicks.glitch) AddGlitches(charting, chart);
}

}  // namespace olvex::content
