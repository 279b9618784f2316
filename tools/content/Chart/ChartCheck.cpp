#include "Chart/ChartCheck.h"

#include <cmath>
#include <deque>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Chart/Levels.h"

namespace olvex::content {
namespace {

constexpr double kNarrowestLane = 0.6;
/// A touch takes any tap this close to it, so a lane needs this long between two notes.
constexpr double kJudgeReach = 0.12;
/// How long a note can hold its place in a pool: at the lowest speed it is spawned 7 s early, and it fades for a while.
constexpr double kPoolSeconds = 8;

[[noreturn]] void Reject(const ChartNote& note, std::string_view fault) {
  throw std::runtime_error(fmt::format("bar {}, lane {}: {}", note.step / kBar + 1, note.lane, fault));
}

/// The first and the last lane that the note may fall in.
std::pair<int, int> LanesOf(const ChartNote& note) {
  if (!note.IsRandom()) return {note.lane, note.lane};
  return {1, note.kind == NoteKind::OneOfFour ? 4 : 5};
}

void CheckLaneIsOpen(const ChartNote& note, int lane, const LaneTrack& track) {
  for (int index = note.step / kPoseSteps; index <= (note.End() + kPoseSteps - 1) / kPoseSteps; ++index) {
    const auto& pose = track.at(index);
    if (pose.width[lane] < kNarrowestLane) Reject(note, "a note in a hidden lane");
    for (int other = 0; other < kLanes; ++other) {
      const double reach = pose.width[other] / 2 + 0.1;
      if (other != lane && pose.width[other] > 0 && std::abs(pose.position[other] - pose.position[lane]) < reach) {
        Reject(note, "another lane covers the note");
      }
    }
  }
}

void CheckPlaces(const Chart& chart, const Arrangement& arrangement) {
  std::array<double, kLanes> busyUntil{};
  std::array<bool, kLanes> sliding{};
  for (const auto& note : chart.notes) {
    const double seconds = arrangement.Seconds(note.step);
    if (seconds < 1) Reject(note, "a note in the first second");
    if (note.End() > arrangement.Steps() || (note.kind == NoteKind::Long && note.length <= 0)) {
      Reject(note, "a long that is not closed before the music ends");
    }
    const auto [first, last] = LanesOf(note);
    for (int lane = first; lane <= last; ++lane) {
      CheckLaneIsOpen(note, lane, chart.lanes);
      const bool slidesOn = std::exchange(sliding[lane], note.kind == NoteKind::Hold) && sliding[lane];
      if (seconds <= busyUntil[lane] && !slidesOn) Reject(note, "a note too close to the one before it");
      busyUntil[lane] = arrangement.Seconds(note.End()) + kJudgeReach;
    }
  }
}

void CheckFingers(const Chart& chart, const Arrangement& arrangement, int fingers) {
  std::vector<int> down(arrangement.Steps() + 1);
  for (const auto& note : chart.notes) {
    for (int step = note.step; step <= note.End(); ++step) {
      down[step] += note.kind == NoteKind::Hold ? 1 : note.Presses();
      if (down[step] > fingers) Reject(note, fmt::format("more than {} fingers", fingers));
    }
  }
}

/// Follows a ring of note objects, each of which must have left the screen before its turn comes again.
class Ring {
 public:
  explicit Ring(std::size_t size) : size_(size) {}

  void Take(const ChartNote& note, const Arrangement& arrangement) {
    if (freeAt_.size() == size_) {
      if (freeAt_.front() > arrangement.Seconds(note.step)) Reject(note, "more notes than the pools hold");
      freeAt_.pop_front();
    }
    freeAt_.push_back(arrangement.Seconds(note.End()) + kPoolSeconds);
  }

 private:
  std::size_t size_;
  std::deque<double> freeAt_;
};

/// A lane's judge queue needs no check: notes `kJudgeReach` apart cannot fill it.
void CheckPools(const Chart& chart, const Arrangement& arrangement, const ChartOrder& order) {
  Ring taps(order.HasFlag("Nl") ? 400 : 200);
  Ring longs(order.HasFlag("Ll") ? 200 : 70);
  Ring holds(order.HasFlag("Hl") ? 400 : 300);
  Ring hazards(order.HasFlag("Dhl") ? 200 : 70);
  for (const auto& note : chart.notes) {
    auto& ring = note.kind == NoteKind::Long     ? longs
                 : note.kind == NoteKind::Hold   ? holds
                 : note.kind == NoteKind::Hazard ? hazards
                                                 : taps;
    ring.Take(note, arrangement);
    if (note.kind == NoteKind::TwoOfFive) ring.Take(note, arrangement);
  }
}

}  // namespace

void CheckChart(const Chart& chart, const Arrangement& arrangement, const ChartOrder& order) {
  CheckPlaces(chart, arrangement);
  CheckFingers(chart, arrangement, DemandsOf(order).fingers);
  CheckPools(chart, arrangement, order);
}

}  // namespace olvex::content
