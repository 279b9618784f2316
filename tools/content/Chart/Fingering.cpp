#include "Chart/Fingering.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <string_view>

namespace olvex::content {
namespace {

/// Presses closer than this are a run, and never share a lane.
constexpr double kRunGap = 0.175;

using Columns = std::bitset<kLanes>;
using Figures = std::array<std::string_view, 6>;

// Columns from the left, for four, five and six lanes. Thumbs take turns, so their figures cross the
// middle on every note; fingers can also roll through stairs.
constexpr std::array<Figures, 3> kThumbFigures = {{{"1212", "0213", "0303", "0312", "02021313", "1302"},
                                                   {"1313", "0314", "0404", "0413", "03031414", "1403"},
                                                   {"2323", "031425", "1414", "051423", "1324", "2514"}}};
constexpr std::array<Figures, 3> kFingerFigures = {
    {{"0123", "0213", "012321", "1212", "01233210", "0312"},
     {"01234321", "0314", "01231234", "1313", "0213243", "0413"},
     {"012345", "031425", "0123454321", "1414", "012312342345", "051423"}}};

class Fingerer {
 public:
  Fingerer(const Charting& charting, const std::vector<Beat>& beats) : charting_(charting), beats_(beats) {}

  std::vector<ChartNote> Run() {
    for (const auto& section : charting_.arrangement.sections) {
      Enter(section);
      for (int step = section.start; step < section.End(); ++step) {
        if (beats_[step].hold) PlaceHold(step);
        if (beats_[step].presses > 0) PlacePresses(step);
      }
    }
    return notes_;
  }

 private:
  void Enter(const Section& section) {
    section_ = &section;
    stage_ = charting_.StageAt(section.start);
    chords_ = runLength_ = 0;
    pitches_.clear();
    for (int step = section.start; step < section.End(); ++step) {
      const int pitch = charting_.onsets[step].pitch;
      if (pitch != 0 && beats_[step].presses > 0) pitches_.push_back(pitch);
    }
    std::sort(pitches_.begin(), pitches_.end());
  }

  /// A passage that returns is mirrored, so it is recognised but not merely repeated.
  int Mirrored(int column) const {
    const bool mirrored = (section_->repeat + (section_->role == Role::Finale)) % 2 != 0;
    return mirrored ? Opposite(column) : column;
  }
  int Opposite(int column) const { return stage_.lanes - 1 - column; }
  /// -1 for the left hand, 1 for the right and 0 for a middle lane.
  int Side(int column) const { return (column > Opposite(column)) - (column < Opposite(column)); }
  int LastColumn() const { return std::clamp(lastLane_ - stage_.FirstLane(), 0, stage_.lanes - 1); }

  void PlaceHold(int step) {
    const int stride = beats_[step + 1].hold || beats_[step - 1].hold ? 1 : 2;
    const int index = (step - (section_->End() - 2 * kBeat)) / stride;
    const int column = index < stage_.lanes ? index : 2 * (stage_.lanes - 1) - index;
    Add(NoteKind::Hold, step, Mirrored(column));
  }

  void PlacePresses(int step) {
    const auto& beat = beats_[step];
    auto free = FreeColumns(step);
    int wish = WishedColumn(step);

    for (int finger = 0; finger < beat.presses && free.any(); ++finger) {
      const bool isLong = beat.longSteps > 0 && (finger == 0 || section_->role == Role::Ending);
      const int column = NearestFree(wish, free, step);
      free.reset(column);
      Add(isLong ? NoteKind::Long : NoteKind::Tap, step, column, isLong ? beat.longSteps : 0);
      if (isLong) longColumn_ = column;
      wish = finger % 2 == 0 ? PartnerOf(column) : column - Side(column);
    }
    if (charting_.onsets[step].pitch != 0) lastPitch_ = charting_.onsets[step].pitch;
  }

  int WishedColumn(int step) {
    const auto& beat = beats_[step];
    if (!beat.underLong) accompanied_ = 0;
    if (!beat.underLong && beat.presses == 1 && IsInRun(step)) return RunColumn(step);
    return beat.underLong ? AccompanyingColumn() : beat.presses > 1 ? ChordColumn() : LoneColumn(step);
  }

  /// Under a long, the free hand walks up and down its own half.
  int AccompanyingColumn() {
    const int depth = stage_.lanes < 6 ? ++accompanied_ % 2 : std::abs(2 - ++accompanied_ % 4);
    return Side(longColumn_) > 0 ? depth : Opposite(depth);
  }

  /// The columns not struck a moment ago and, under a long, within reach of the other hand.
  Columns FreeColumns(int step) const {
    Columns free;
    for (int column = 0; column < stage_.lanes; ++column) {
      const int last = lastStepOfLane_[stage_.FirstLane() + column];
      const bool justStruck = charting_.SecondsBetween(last, step) < (last == lastStep_ ? kRunGap : 0.125);
      const bool otherHand = Side(longColumn_) > 0 ? Side(column) < 0 : Side(column) > 0;
      free[column] = !justStruck && (!beats_[step].underLong || otherHand);
    }
    return free;
  }

  /// The wished column or, failing that, one near it on the same hand that has had a rest.
  int NearestFree(int wish, const Columns& free, int step) const {
    if (free[wish]) return wish;
    int best = -1;
    const auto cost = [&](int column) {
      const bool tired = step - lastStepOfLane_[stage_.FirstLane() + column] <= 2;
      return 2 * std::abs(column - wish) + 3 * (Side(column) != Side(wish)) + 8 * tired;
    };
    for (int column = 0; column < stage_.lanes; ++column) {
      if (free[column] && (best < 0 || cost(column) < cost(best))) best = column;
    }
    return best;
  }

  bool IsInRun(int step) const {
    for (int next = step + 1; next < std::ssize(beats_) && charting_.SecondsBetween(step, next) < kRunGap; ++next) {
      if (beats_[next].presses > 0) return true;
    }
    return IsCloseBehind(step);
  }

  bool IsCloseBehind(int step) const { return charting_.SecondsBetween(lastStep_, step) < kRunGap; }

  /// A run keeps one figure until it is broken or the bar ends. It starts away from the last press.
  int RunColumn(int step) {
    const int bar = (step - section_->start) / kBar;
    if (runLength_ == 0 || bar != runBar_ || !IsCloseBehind(step)) {
      const auto& figures = (charting_.order.level < 120 ? kThumbFigures : kFingerFigures)[stage_.lanes - 4];
      figure_ = figures[(charting_.score.id + static_cast<int>(section_->role) + bar % 4) % figures.size()];
      runReversed_ = Side(LastColumn()) < 0;
      runBar_ = bar;
      runLength_ = 0;
    }
    const int column = figure_[runLength_++ % figure_.size()] - '0';
    return runReversed_ ? Opposite(column) : column;
  }

  int LoneColumn(int step) const {
    const int pitch = charting_.onsets[step].pitch;
    const int last = LastColumn();
    if (pitch == 0) return Side(last) == 0 ? Mirrored(0) : Opposite(last);

    // By rank among the section's pitches, so that both hands get their share of any tune.
    const auto [first, after] = std::equal_range(pitches_.begin(), pitches_.end(), pitch);
    const auto rank = first - pitches_.begin() + (after - first) / 2;
    const int column = Mirrored(static_cast<int>(rank * stage_.lanes / std::ssize(pitches_)));
    const bool hurried = charting_.SecondsBetween(lastStep_, step) < 0.22;
    if (column != last || (pitch == lastPitch_ && !hurried)) return column;
    const int moved = Mirrored(Mirrored(column) + (pitch > lastPitch_ ? 1 : -1));
    return moved < 0 || moved >= stage_.lanes ? 2 * column - moved : moved;
  }

  /// Chords walk from the outer lanes inwards and back.
  int ChordColumn() {
    const int depth = ++chords_ % 2 == 1 ? 0 : stage_.lanes == 6 && chords_ % 4 == 0 ? 2 : 1;
    return Mirrored(depth);
  }

  /// The other hand's column in a chord: the mirror image, or in a verse the same shape moved across.
  int PartnerOf(int column) const {
    if (Side(column) == 0) return stage_.lanes - 1;
    return section_->role == Role::Verse ? column - Side(column) * ((stage_.lanes + 1) / 2) : Opposite(column);
  }

  void Add(NoteKind kind, int step, int column, int length = 0) {
    lastLane_ = stage_.FirstLane() + column;
    lastStep_ = step;
    lastStepOfLane_[lastLane_] = step + length;
    notes_.push_back({kind, step, lastLane_, length});
  }

  const Charting& charting_;
  const std::vector<Beat>& beats_;
  std::vector<ChartNote> notes_;

  const Section* section_ = nullptr;
  Stage stage_;
  std::vector<int> pitches_;

  std::array<int, kLanes> lastStepOfLane_{};
  int lastStep_ = 0, lastLane_ = 0, lastPitch_ = 0, longColumn_ = 0, chords_ = 0, accompanied_ = 0;

  std::string_view figure_;
  int runLength_ = 0, runBar_ = 0;
  bool runReversed_ = false;
};

}  // namespace

std::vector<ChartNote> ChooseLanes(const Charting& charting, const std::vector<Beat>& beats) {
  return Fingerer(charting, beats).Run();
}

}  // namespace olvex::content
