#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "Music/Band.h"

namespace olvex::content {
namespace {

constexpr int kEchoDelay = 3;

/// A solo's one-beat figures, as rungs of the chord counted from a starting one ("c").
constexpr std::array<std::string_view, 6> kFigures = {"cdef", "fedc", "cece", "edcd", "cdce", "dcbc"};

/// A degree's interval from the tonic, bent to follow a chord that has borrowed from outside the key.
int IntervalOver(const Key& key, const Chord& chord, int degree) {
  const int interval = key.Interval(degree);
  for (int tone = 0; tone < 3; ++tone) {
    const int chordDegree = chord.degree + 2 * tone;
    if ((degree - chordDegree) % 7 == 0) return interval + chord.tones[tone] - key.Interval(chordDegree);
  }
  return interval;
}

/// The pitch of the tonic that puts the chorus around the voice's centre, whatever the key.
int HomePitch(const Band& band, Voice voice) {
  const auto& score = band.score;
  double sum = 0;
  for (const auto& note : score.chorus.melody) sum += score.key.Interval(note.degree);
  const auto mean = static_cast<int>(std::lround(sum / std::max<double>(1, score.chorus.melody.size())));
  return Near(score.key.tonic, score.style[voice].centre - mean) + band.section.transpose;
}

void PlayTune(const Band& band, Voice voice, int velocity, int delay = 0) {
  const int home = HomePitch(band, voice);
  for (const auto& note : band.section.passage.melody) {
    const auto& key = band.score.key;
    const int interval = note.accidental != 0 ? key.Interval(note.degree) + note.accidental
                                              : IntervalOver(key, band.section.ChordAt(note.step), note.degree);
    band.Play(voice, note.step + delay, note.length, home + interval, velocity + std::min(note.length, 8));
  }
}

/// A second line under the tune: the nearest chord tone at least a third below each note.
void PlayHarmony(const Band& band) {
  const int home = HomePitch(band, Voice::Lead);
  for (const auto& note : band.section.passage.melody) {
    if (note.length < 2) continue;
    const auto& chord = band.section.ChordAt(note.step);
    const int ceiling = IntervalOver(band.score.key, chord, note.degree) - 3;
    int interval = ceiling - 12;
    for (int tone = 0; tone < 3; ++tone) interval = std::max(interval, Near(chord.tones[tone], ceiling - 6));
    band.Play(Voice::Bell, note.step, note.length, home + interval, 76);
  }
}

/// Runs through the chords in two-bar phrases, each arching up and coming to rest on a held note.
void PlaySolo(const Band& band) {
  constexpr std::array kArch = {-1, 0, 1, 1, 2, 1, 0, 2};
  const int centre = band.score.style[Voice::Lead].centre;
  const int unit = band.section.bpm > 180 || band.score.style.swing ? 2 : 1;

  for (int step = 0; step < band.section.Steps(); step += unit) {
    const int beat = step / kBeat % 8;
    const int figureIndex = step / (kBeat * unit);
    const auto figure = kFigures[(band.score.id + figureIndex % 2 * 3 + step / (2 * kBar)) % kFigures.size()];
    const bool rests = beat >= (step / (2 * kBar) % 2 == 0 ? 7 : 6);
    const int rung = kArch[beat] + (figure[step / unit % 4] - 'c') + 3;

    const auto& tones = band.section.ChordAt(step).tones;
    std::array<int, 3> ladder{};
    for (int tone = 0; tone < 3; ++tone) ladder[tone] = Near(band.Tonic() + tones[tone], centre - 4);
    std::sort(ladder.begin(), ladder.end());
    const int length = rests ? (8 - beat) * kBeat : unit;
    band.Play(Voice::Lead, step, length, ladder[rung % 3] + 12 * (rung / 3 - 1), 100);
    step += length - unit;
  }
}

}  // namespace

void PlayMelody(const Band& band) {
  const auto role = band.section.role;
  if (role == Role::Solo) return PlaySolo(band);
  if (role == Role::Intro || role == Role::Break) return PlayTune(band, Voice::Bell, 104);

  PlayTune(band, Voice::Lead, 100);
  if (band.section.Intensity() != Energy::Driving) PlayTune(band, Voice::Twin, 96);
  if (role != Role::Ending) PlayTune(band, Voice::Echo, 90, kEchoDelay);
  if (role == Role::Finale || role == Role::Outro || band.section.repeat > 0) PlayHarmony(band);
}

}  // namespace olvex::content
