/*
 * Expands chart rows into notes, gathers glitch rows, and counts the judgements the notes are
 * worth. A row yields its fixed notes, then its random taps, then its lower-case holds, so the
 * notes stay in row order. A long note finds its end in a later row, which is why the whole
 * remainder is passed along.
 */
#include "Game/Rules/ChartPlan.h"

#include <algorithm>
#include <array>

#include "Platform/Core/Random.h"

namespace olvex {
namespace {

bool Has(const std::string& cell, int character) {
  return cell.find(static_cast<char>(character)) != std::string::npos;
}

void AddLaneNotes(std::span<const tNoteInfo> rowAndRest, int lane, std::vector<PlannedNote>& notes) {
  const tNoteInfo& row = rowAndRest.front();
  if (Has(row.tapStr, '0' + lane)) notes.push_back({NoteKind::Tap, lane, row.timingSec});
  if (Has(row.longStr, '0' + lane)) {
    // Starts at the next row, so an end in the same row doesn't count. For lane 2 the start is '2'
    // and the end is 'c'.
    const auto rest = rowAndRest.subspan(1);
    const auto end = std::ranges::find_if(rest, [&](const tNoteInfo& later) { return Has(later.longStr, 'a' + lane); });
    // A long note without an end is left out.
    if (end != rest.end()) notes.push_back({NoteKind::Long, lane, row.timingSec, end->timingSec});
  }
  if (Has(row.holdStr, '0' + lane)) notes.push_back({NoteKind::Hold, lane, row.timingSec});
}

void AddRandomTaps(const tNoteInfo& row, std::vector<PlannedNote>& notes) {
  constexpr std::array<std::array<int, 2>, 10> kPairs = {
      {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};
  const auto tap = [&](int lane) { notes.push_back({NoteKind::Tap, lane, row.timingSec}); };
  // Range leaves out its upper end, as the index into kPairs needs, so this draws from lanes 1 to
  // 4, and 'b' from 1 to 5.
  if (Has(row.tapStr, 'a')) tap(Random::Range(1, 5));
  if (Has(row.tapStr, 'b')) {
    tap(Random::Range(1, 6));
  } else if (Has(row.tapStr, 'c')) {
    // No pair repeats a lane, so the two taps can't fall together.
    std::ranges::for_each(kPairs[Random::Range(0, static_cast<int>(kPairs.size()))], tap);
  }
}

}  // namespace

ChartPlan::ChartPlan(std::span<const tNoteInfo> rows, bool isDamage) {
  for (; !rows.empty(); rows = rows.subspan(1)) {
    const tNoteInfo& row = rows.front();
    for (int lane = 0; lane < LANEMAX; ++lane) AddLaneNotes(rows, lane, notes);
    AddRandomTaps(row, notes);
    for (int lane = 0; lane < LANEMAX; ++lane) {
      if (!Has(row.holdStr, 'a' + lane)) continue;
      notes.push_back({isDamage ? NoteKind::Damage : NoteKind::DummyHold, lane, row.timingSec});
    }
    if (row.tapStr.find_first_of("rwxyz") != std::string::npos) glitches.push_back({row.timingSec, row.tapStr});
  }
}

int ChartPlan::JudgeUnits() const {
  int units = 0;
  for (const PlannedNote& note : notes) {
    // A tap, a long note and a dummy hold make 1 + 2 + 0 = 3 units.
    if (note.kind != NoteKind::DummyHold) units += note.kind == NoteKind::Long ? 2 : 1;
  }
  return units;
}

}  // namespace olvex
