/*
 * Plays the drums of one section: a groove from the style's patterns, then a fill that leads into
 * what follows. Bridges add a roll, and sections at full energy get a short fill and a crash every
 * four bars. Every stroke goes through Hit, which keeps the kick in a voice of its own.
 */
#include <array>
#include <string_view>

#include "Music/Band.h"

namespace olvex::content {
namespace {

void Hit(const Band& band, int step, int key, int velocity) {
  band.Play(key == kKickKey ? Voice::Kick : Voice::Drums, step, 1, key, velocity);
}

/// How many steps at the section's end are given to a fill.
int FillSteps(const Section& section) { return section.Intensity() == Energy::Calm ? kBeat : 2 * kBeat; }

void PlayGroove(const Band& band) {
  const auto& section = band.section;
  for (const auto& line : band.score.style.drums) {
    const auto& pattern = band.PatternOf(line.play);
    if (pattern.empty()) continue;
    // The kick carries on under the fill, while the other drums make room for it.
    const int end = line.key == kKickKey ? band.BackingEnd() : section.Steps() - FillSteps(section);
    for (int step = 0; step < end; ++step) {
      const char symbol = pattern[step % pattern.size()];
      // Any mark but 'x' is a softer stroke, at two thirds: 90 becomes 60.
      if (symbol != '.') Hit(band, step, line.key, symbol == 'x' ? line.velocity : line.velocity * 2 / 3);
    }
  }
}

/// Bridges and solos end on an unbroken run; elsewhere the drummer varies the fill.
std::string_view FillRhythm(const Band& band) {
  constexpr std::array<std::string_view, 4> kRhythms = {"xxxxxxxx", "x.xxx.xx", "x.x.xxxx", "xxx.xxx."};
  const auto& section = band.section;
  if (section.role == Role::Bridge || section.role == Role::Solo) return kRhythms[0];
  // Each repeat of a role moves on to the next rhythm. A calm section then keeps only its last
  // four steps.
  const auto rhythm = kRhythms[(band.score.id + static_cast<int>(section.role) + section.repeat) % kRhythms.size()];
  return rhythm.substr(rhythm.size() - FillSteps(section));
}

void PlayFill(const Band& band, int end, std::string_view rhythm) {
  const auto& keys = band.score.style.fill;
  const int steps = static_cast<int>(rhythm.size());
  for (int index = 0; index < steps; ++index) {
    if (rhythm[index] == '.') continue;
    // Spreads the drums evenly over the fill and gets louder: eight keys in four steps play
    // numbers 0, 2, 4 and 6 at 92, 97, 102 and 107.
    Hit(band, end - steps + index, keys[index * keys.size() / steps], 92 + 20 * index / steps);
  }
}

/// A roll over the last two bars that doubles its pace and swells.
void PlayBuildUp(const Band& band) {
  constexpr int kSteps = 2 * kBar;
  // Every second step in the first bar, then every step, stopping where the fill starts.
  for (int index = 0; index < kSteps - FillSteps(band.section); index += index < kBar ? 2 : 1) {
    Hit(band, band.section.Steps() - kSteps + index, band.score.style.roll, 56 + 2 * index);
  }
}

}  // namespace

void PlayDrums(const Band& band) {
  const auto& section = band.section;
  // The crash marks a change of section, so only a loop has one at its very start.
  if (section.start > 0 || band.score.loopPickup) Hit(band, 0, kCrashKey, 104);
  if (section.role == Role::Ending) return Hit(band, 0, kKickKey, 120);

  PlayGroove(band);
  PlayFill(band, section.Steps(), FillRhythm(band));
  if (section.role == Role::Bridge) PlayBuildUp(band);
  if (section.Intensity() != Energy::Full) return;
  // Stops short of the section's end, which has its own fill.
  for (int step = 4 * kBar; step < section.Steps(); step += 4 * kBar) {
    PlayFill(band, step, "xx");
    Hit(band, step, kCrashKey, 96);
  }
}

}  // namespace olvex::content
