#include "Chart/Rhythm.h"

#include <algorithm>
#include <cmath>

namespace olvex::content {
namespace {

constexpr int kLowestSlideLevel = 30;
/// With both thumbs down for a chord, none is free for a neighbour closer than this.
constexpr double kChordClearance = 0.14;

/// One finger that could come down on a step.
struct Candidate {
  int step;
  int finger;
  int prominence;
  int tieBreak;
};

int MetricWeight(int step) {
  return step % kBar == 0 ? 18 : step % 8 == 0 ? 13 : step % kBeat == 0 ? 10 : step % 2 == 0 ? 2 : -8;
}

/// How much the ear expects a press with this finger, counted from 1; 0 when the music does not bear one.
int Prominence(const Onset& onset, int step, int finger, int level) {
  if (onset.notes < finger) return 0;
  const int weight = MetricWeight(step);
  const bool tune = onset.pitch != 0;
  if (finger == 1) {
    if (tune) return 62 + weight + 2 * std::min(onset.length, 8);
    return weight + (onset.crash ? 80 : onset.drum ? 46 : onset.backing && step % 2 == 0 ? 42 : 38);
  }
  if (finger == 2) {
    if (onset.crash && level >= 20) return 85;
    if (level < 60 || step % 2 != 0) return 0;
    if (step % kBeat != 0) return tune && onset.drum ? 26 : tune || onset.drum ? 20 : 12;
    return weight + (tune && onset.drum ? 34 : tune || onset.drum ? 22 : 12);
  }
  if (onset.crash) return finger == 3 ? 60 : 25;
  return finger == 3 && step % kBeat == 0 && onset.drum ? weight : 0;
}

/// Equal candidates are taken a whole beat at a time and alike in every phrase, which makes runs
/// that lead into the next bar instead of scattered notes.
int TieBreak(int localStep) {
  constexpr std::array kOrder = {3, 1, 2, 0};
  return kOrder[localStep / kBeat % 4] * 4 + kOrder[localStep / kBar % 4];
}

double Busyness(Role role) {
  constexpr std::array kByRole = {0.65, 0.9, 1.0, 1.1, 0.6, 1.15, 1.2, 1.05, 1.0};
  return kByRole[static_cast<int>(role)];
}

class RhythmPicker {
 public:
  explicit RhythmPicker(const Charting& charting)
      : charting_(charting), firstStep_(FirstPlayableStep(charting.arrangement)), beats_(charting.onsets.size()) {
    for (const auto& section : charting.arrangement.sections) {
      ReserveSlide(section);
      queues_.push_back({&section, CandidatesOf(section)});
    }
  }

  /// Always serves the section that lags most behind its share, so that one with little to offer
  /// leaves its part to the others.
  std::vector<Beat> Pick() {
    auto wanted = std::lround(charting_.demands.density / DensityOf(1, charting_.arrangement));
    while (wanted > 0) {
      auto& queue = *std::min_element(queues_.begin(), queues_.end(),
                                      [](const auto& a, const auto& b) { return a.load < b.load; });
      if (queue.load == kExhausted) break;
      if (queue.next == queue.candidates.size()) {
        queue.load = kExhausted;
      } else if (TryPress(queue.candidates[queue.next++], *queue.section)) {
        queue.load += 1 / ShareOf(*queue.section);
        --wanted;
      }
    }
    return beats_;
  }

 private:
  static constexpr double kExhausted = 1e9;

  struct Queue {
    const Section* section;
    std::vector<Candidate> candidates;
    std::size_t next = 0;
    double load = 0;
  };

  double ShareOf(const Section& section) const {
    return charting_.SecondsBetween(std::max(section.start, firstStep_), section.End()) * Busyness(section.role);
  }

  /// The drum fill that ends a bridge, and in easier charts a solo, is swept with one finger.
  void ReserveSlide(const Section& section) {
    const auto& order = charting_.order;
    const bool slides = section.role == Role::Bridge || (section.role == Role::Solo && order.level < 140) ||
                        (order.gimmicks.waves && section.Intensity() != Energy::Calm);
    if (!slides || order.level < kLowestSlideLevel || order.gimmicks.still) return;
    const int start = section.End() - 2 * kBeat;
    for (int step = start - 2; step < section.End(); ++step) beats_[step].inSlide = true;
    for (int step = start; step < section.End() - 1; step += order.level < 80 ? 2 : 1) beats_[step].hold = true;
  }

  std::vector<Candidate> CandidatesOf(const Section& section) const {
    const auto& demands = charting_.demands;
    const int room = section.role == Role::Ending ? 2 : charting_.StageAt(section.start).lanes - 2;
    const int fingers = std::min(demands.fingers, room);
    const int first = std::max(section.start, firstStep_);
    std::vector<Candidate> candidates;
    for (int step = first; step < section.End(); step += demands.grid) {
      for (int finger = 1; finger <= fingers; ++finger) {
        const int prominence = Prominence(charting_.onsets[step], step, finger, charting_.order.level);
        if (prominence > 0) candidates.push_back({step, finger, prominence, TieBreak(step - section.start)});
      }
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
      if (a.prominence != b.prominence) return a.prominence > b.prominence;
      return a.tieBreak != b.tieBreak ? a.tieBreak < b.tieBreak : a.step < b.step;
    });
    return candidates;
  }

  bool HasPressWithin(int step, double seconds, int presses = 1) const {
    for (const int direction : {-1, 1}) {
      for (int other = step + direction; other >= 0 && other < std::ssize(beats_); other += direction) {
        if (std::abs(charting_.SecondsBetween(step, other)) >= seconds) break;
        if (beats_[other].presses >= presses) return true;
      }
    }
    return false;
  }

  bool TryPress(const Candidate& candidate, const Section& section) {
    const auto& demands = charting_.demands;
    auto& beat = beats_[candidate.step];
    if (beat.inSlide || beat.presses != candidate.finger - 1) return false;
    if (beat.underLong && candidate.finger > std::max(1, demands.fingers - 2)) return false;
    if (candidate.finger == 1) {
      if (HasPressWithin(candidate.step, beat.underLong ? demands.gapUnderLong : demands.gap)) return false;
      if (demands.fingers == 2 && HasPressWithin(candidate.step, kChordClearance, 2)) return false;
      TryLong(candidate.step, section);
    } else if (demands.fingers == 2 && HasPressWithin(candidate.step, kChordClearance)) {
      return false;
    }
    ++beat.presses;
    return true;
  }

  /// A held note of the tune becomes a long that lets go an eighth before the note does.
  void TryLong(int step, const Section& section) {
    const int end = std::min(step + charting_.onsets[step].length, section.End());
    if (end - step < 6 || charting_.SecondsBetween(step, end) < 0.55 || beats_[step].underLong) return;
    int release = end - 2;
    while (beats_[release + 1].inSlide && release > step) --release;
    if (release - step < kBeat) return;
    for (int covered = step + 1; covered <= release + 1; ++covered) {
      if (beats_[covered].presses > 0) return;
    }
    beats_[step].longSteps = release - step;
    for (int covered = step + 1; covered <= release + 1; ++covered) beats_[covered].underLong = true;
  }

  const Charting& charting_;
  int firstStep_;
  std::vector<Beat> beats_;
  std::vector<Queue> queues_;
};

}  // namespace

std::vector<Beat> ChooseRhythm(const Charting& charting) { return RhythmPicker(charting).Pick(); }

}  // namespace olvex::content
