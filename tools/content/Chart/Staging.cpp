/*
 * Gives each section a lane count and a motion, then samples where the lanes stand and how wide
 * they are every `kPoseSteps` steps. The stages are planned first and run parallel to the
 * arrangement's sections, so later steps find a stage by its section's index and need the same
 * arrangement. Playable lanes share out one span by how open each is. Dummy lanes need no stages
 * and follow the section and the step alone.
 */
#include "Chart/Staging.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace olvex::content {
namespace {

constexpr int kUsedLanes = 6;
constexpr double kFullSpan = 8.4;
/// A closed lane still has a touch target, so the unused ones wait beyond the edge of the screen.
constexpr double kParked = 14;
constexpr int kLowestMovingLevel = 80;

using Shares = std::array<double, kUsedLanes>;

double Ramp(double progress) { return std::clamp(progress, 0.0, 1.0); }

// The phase counts in whole turns, so 0.25 starts at the peak.
double Wave(int step, int period, double phase = 0) {
  return std::sin(2 * std::numbers::pi * (static_cast<double>(step) / period + phase));
}

/// Rises over the section's first beat and falls over its last, so that sections join without a jump.
double Presence(const Section& section, int step) {
  return Ramp(std::min(step - section.start, section.End() - step) / static_cast<double>(kBeat));
}

// Below level 80 the count doesn't depend on the section, so the lanes stay put for the whole
// chart. Above that, fuller sections get more lanes.
int LaneCount(const Score& score, const Section& section, const ChartOrder& order) {
  const bool full = section.Intensity() == Energy::Full || section.role == Role::Ending;
  if (order.gimmicks.still) return 4;
  if (order.level < kLowestMovingLevel) return order.level >= 40 && score.id % 3 == 0 ? 5 : 4;
  if (order.level < 120) return full ? 5 : 4;
  if (order.level < 145) return full ? 6 : 4;
  return full ? 6 : section.Intensity() == Energy::Driving && (order.level >= 155 || score.id % 2 == 0) ? 5 : 4;
}

// The first match wins, so an ending stays steady even in a chart with waves. Near the end,
// `repeat` moves a returning full section on to the next showy motion.
Motion MotionOf(const Score& score, const Section& section, const ChartOrder& order) {
  constexpr std::array kShowy = {Motion::Sway, Motion::Split, Motion::Ripple, Motion::Pulse};
  if (order.level < kLowestMovingLevel || order.gimmicks.still || section.role == Role::Ending) return Motion::Steady;
  if (section.role == Role::Bridge) return Motion::Squeeze;
  if (order.gimmicks.waves) return section.Intensity() == Energy::Full ? Motion::Ripple : Motion::Sway;
  if (section.role == Role::Break) return Motion::Sway;
  if (order.level < 100) return section.role == Role::Finale ? Motion::Pulse : Motion::Steady;
  if (section.role == Role::Verse) return section.repeat > 0 && order.level >= 130 ? Motion::Ripple : Motion::Steady;
  if (section.Intensity() != Energy::Full) return Motion::Steady;
  return kShowy[(score.id + order.level / 5 + static_cast<int>(section.role) + section.repeat) % kShowy.size()];
}

/// How open each lane is. One that a section adds opens a bar early, so that its notes are seen coming.
Shares Openness(const Arrangement& arrangement, const std::vector<Stage>& stages, int step) {
  Shares shares{};
  for (std::size_t index = 0; index < stages.size(); ++index) {
    const auto& section = arrangement.sections[index];
    // Opening takes four steps from a bar and a beat ahead of the section, and closing is done a
    // beat after it. Neighbours therefore overlap, and the larger value keeps a lane they share
    // open across the join.
    const double open = Ramp(std::min(step - section.start + kBar + kBeat, section.End() + kBeat - step) / 4.0);
    for (int lane = 0; open > 0 && lane < stages[index].lanes; ++lane) {
      auto& share = shares[stages[index].FirstLane() + lane];
      share = std::max(share, open);
    }
  }
  return shares;
}

LanePose PoseOf(Shares shares, const Section& section, const Stage& stage, int step) {
  const int local = step - section.start;
  const double presence = Presence(section, step);
  double span = kFullSpan, shift = 0, gap = 0;
  switch (stage.motion) {
    case Motion::Steady:
      break;
    case Motion::Pulse:
      span += presence * (local % kBeat == 0 ? 0.3 : -0.3);
      break;
    case Motion::Squeeze:
      // Halfway through, the span is 8.4 - 1.5 = 6.9; presence lets it spring back over the last
      // beat.
      span -= presence * 3.0 * local / section.Steps();
      break;
    case Motion::Sway:
      // The narrower field makes room for the swing: half of 6.8 plus 0.9 reaches 4.3, barely past
      // the resting edge at 4.2.
      span -= presence * 1.6;
      shift = presence * 0.9 * Wave(local, 4 * kBar);
      break;
    case Motion::Split:
      // The gap breathes between 0.6 and 1.6. The span gives up what the gap takes, less 0.4, so
      // the outer edges hold still at 8.8 apart.
      gap = presence * (1.1 + 0.5 * Wave(local, 2 * kBar));
      span -= gap - presence * 0.4;
      break;
    case Motion::Ripple:
      for (int lane = 0; lane < kUsedLanes; ++lane)
        shares[lane] *= 1 + presence * 0.3 * Wave(local, 2 * kBar, -lane / 6.0);
      break;
  }

  LanePose pose;
  pose.position.fill(kParked);
  // Never zero, since the section being played has its own lanes open. Dividing by it keeps the
  // widths adding up to the span while lanes open, close or ripple: four open lanes at rest get
  // 2.1 each.
  const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
  double edge = shift - (span + gap) / 2;
  for (int lane = 0; lane < kUsedLanes; ++lane) {
    pose.width[lane] = span * shares[lane] / total;
    pose.position[lane] = edge + pose.width[lane] / 2;
    // The gap falls between lanes 2 and 3, the middle of both the four-lane and the six-lane
    // layout.
    edge += pose.width[lane] + (lane == kUsedLanes / 2 - 1 ? gap : 0);
  }
  return pose;
}

// Even lanes go left and odd ones right, in three pairs that step outwards from 4.9, clear of the
// resting field. The innermost pair peaks on the bar line and each next pair an eighth of a bar
// later. At zero strength the wings keep their places but have no width.
void AddWings(LanePose& pose, const Section& section, int step) {
  const double strength = section.Intensity() == Energy::Full ? 1 : section.role == Role::Bridge ? 0.4 : 0;
  for (int lane = 0; lane < 6; ++lane) {
    const int feather = lane / 2;
    const double beat = 0.5 + 0.5 * Wave(step, kBar, 0.25 - feather / 8.0);
    pose.position[lane] = (lane % 2 == 0 ? -1 : 1) * (4.9 + 0.8 * feather + strength * beat * 0.3 * (feather + 1));
    pose.width[lane] = Presence(section, step) * strength * (0.15 + 0.35 * beat);
  }
}

// Sets one window for the section: 6 and 7 sweep 5 to either side over four bars, 8 and 9 stay
// centred and wider than the whole field. Presence shuts the window at section joins, where the
// choice of lane changes.
void AddMaskWindows(LanePose& pose, const Section& section, int step) {
  const int lane = section.role == Role::Finale   ? 9
                   : section.role == Role::Chorus ? 8
                   : section.role == Role::Solo   ? 7
                                                  : 6;
  const bool sweeps = lane <= 7;
  pose.position[lane] = sweeps ? 5 * Wave(step - section.start, 4 * kBar) : 0;
  pose.width[lane] = Presence(section, step) * (sweeps ? 4 : 24);
}

}  // namespace

std::vector<Stage> PlanStages(const Score& score, const Arrangement& arrangement, const ChartOrder& order) {
  std::vector<Stage> stages;
  for (const auto& section : arrangement.sections) {
    Stage stage{LaneCount(score, section, order), MotionOf(score, section, order)};
    // Five lanes would split into two and three around the fixed gap, so they sway instead.
    if (stage.motion == Motion::Split && stage.lanes % 2 != 0) stage.motion = Motion::Sway;
    stages.push_back(stage);
  }
  return stages;
}

LaneTrack MoveLanes(const Arrangement& arrangement, const std::vector<Stage>& stages) {
  LaneTrack track;
  for (int step = 0; step <= arrangement.Steps(); step += kPoseSteps) {
    const auto& section = arrangement.SectionAt(step);
    const auto& stage = stages[&section - arrangement.sections.data()];
    track.push_back(PoseOf(Openness(arrangement, stages, step), section, stage, step));
  }
  return track;
}

LaneTrack MoveDummyLanes(const Arrangement& arrangement, const ChartOrder& order) {
  LaneTrack track;
  for (int step = 0; step <= arrangement.Steps(); step += kPoseSteps) {
    auto& pose = track.emplace_back();
    AddWings(pose, arrangement.SectionAt(step), step);
    if (order.HasFlag("Mask")) AddMaskWindows(pose, arrangement.SectionAt(step), step);
  }
  return track;
}

}  // namespace olvex::content
