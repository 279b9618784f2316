/*
 * Plays the chords, pad, arpeggio and bass of one section. FollowPattern turns a voice's pattern
 * into strikes with a step, a length and a symbol, and each voice's callback turns a strike into
 * pitches. Voicing serves chords, pad and arpeggio, while BassPitch reads the bass symbols. All
 * pitches are built on the section's transposed tonic and handed to Band::Play.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "Music/Band.h"

namespace olvex::content {
namespace {

using Strike = std::function<void(int step, int length, char symbol)>;

/// Calls `strike` for each note of the voice's pattern. A held note is struck again when its chord changes.
void FollowPattern(const Band& band, Voice voice, const Strike& strike) {
  static const std::string kLastChord = "1---------------";
  const auto& section = band.section;
  const bool ending = section.role == Role::Ending;
  const auto& pattern = ending ? kLastChord : band.PatternOf(band.score.style[voice].play);
  if (pattern.empty()) return;

  const auto symbolAt = [&](int step) { return pattern[step % pattern.size()]; };
  char symbol = '.';
  for (int step = 0, length = 0; step < band.BackingEnd(); step += length) {
    // The last symbol is kept through '-', so a hold cut short by a chord change is struck again
    // with it. "1---------------" over chords that differ at step 8 gives two strikes of 8 steps.
    // A '-' after a rest stays silent.
    if (symbolAt(step) != '-') symbol = symbolAt(step);
    length = 1;
    while (step + length < band.BackingEnd() && symbolAt(step + length) == '-' &&
           section.ChordAt(step + length).tones == section.ChordAt(step).tones) {
      ++length;
    }
    if (symbol != '.') strike(step, length, symbol);
  }
}

/// The chord's pitches from the lowest up. Keeping each near the centre makes the voices move by small steps.
std::vector<int> Voicing(const Band& band, Voice voice, int step) {
  const auto& style = band.score.style;
  const auto& tones = band.section.ChordAt(step).tones;
  const int centre = style[voice].centre;
  if (style.voicing == "fifths" && voice == Voice::Chords) {
    // Root, fifth and octave, with no third.
    const int root = Near(band.Tonic() + tones[0], centre);
    return {root, root + tones[2] - tones[0], root + 12};
  }
  std::vector<int> pitches(style.voicing == "sevenths" && voice == Voice::Chords ? 4 : 3);
  for (std::size_t tone = 0; tone < pitches.size(); ++tone) pitches[tone] = Near(band.Tonic() + tones[tone], centre);
  std::sort(pitches.begin(), pitches.end());
  return pitches;
}

int BassPitch(const Band& band, int step, int length, char symbol) {
  const auto& section = band.section;
  const auto rootAt = [&](int at) {
    // The step wraps round, so a note that lasts to the section's end leads to the section's own
    // first chord.
    return Near(band.Tonic() + section.ChordAt(at % section.Steps()).tones[0], band.score.style[Voice::Bass].centre);
  };
  const auto& tones = section.ChordAt(step).tones;
  // An approach note, a semitone below the root of the chord that comes after it.
  if (symbol == 'a') return rootAt(step + length) - 1;
  if (symbol == '8') return rootAt(step) + 12;
  const auto tone = std::string_view("1357").find(symbol);
  if (tone == std::string_view::npos) throw std::runtime_error(std::string("not a bass note: ") + symbol);
  // The position in "1357" is also the index in `tones`. Only the root is moved near the centre;
  // the other tones keep their distance above it.
  return rootAt(step) + tones[tone] - tones[0];
}

}  // namespace

void PlayBacking(const Band& band) {
  for (const auto voice : {Voice::Chords, Voice::Pad}) {
    FollowPattern(band, voice, [&](int step, int length, char) {
      for (const int pitch : Voicing(band, voice, step)) band.Play(voice, step, length, pitch, 92);
    });
  }
  FollowPattern(band, Voice::Arp, [&](int step, int length, char symbol) {
    if (symbol < '1' || symbol > '9') throw std::runtime_error(std::string("not an arpeggio note: ") + symbol);
    const int rung = symbol - '1';
    // The digits climb the three chord pitches and go on an octave higher: '5' is rung 4, the
    // second pitch plus 12.
    band.Play(Voice::Arp, step, length, Voicing(band, Voice::Arp, step)[rung % 3] + rung / 3 * 12, 92);
  });
  FollowPattern(band, Voice::Bass, [&](int step, int length, char symbol) {
    band.Play(Voice::Bass, step, length, BassPitch(band, step, length, symbol), 104);
  });
}

}  // namespace olvex::content
