#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace olvex::content {

/// Music is written on a grid of sixteenth notes, called steps, in four-four time.
constexpr int kBeat = 4;
constexpr int kBar = 16;

struct Key {
  /// Semitones above C.
  int tonic = 0;
  std::array<int, 7> scale{};

  /// Semitones from the tonic to a degree, counted from 0 and running on through the octaves.
  int Interval(int degree) const;
};

struct Chord {
  int degree = 0;
  /// Root, third, fifth and seventh, in semitones above the key's tonic.
  std::array<int, 4> tones{};
};

struct MelodyNote {
  int step = 0;
  int length = 0;
  int degree = 0;
  int accidental = 0;
};

// Each parser throws `std::runtime_error` on text that it cannot read. docs/content.md has the notation.
Key ParseKey(std::string_view text);
std::vector<Chord> ParseChords(std::string_view text, const Key& key);
std::vector<MelodyNote> ParseMelody(std::string_view text, int bars);

std::vector<std::string> Words(std::string_view text);

}  // namespace olvex::content
