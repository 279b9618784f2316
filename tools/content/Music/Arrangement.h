#pragma once

#include <vector>

#include "Score/Score.h"

namespace olvex::content {

/// General MIDI percussion keys that the arranger and the charter both know.
constexpr int kKickKey = 36;
constexpr int kCrashKey = 49;

struct Note {
  Voice voice = Voice::Lead;
  int step = 0;
  int length = 0;
  int pitch = 0;
  int velocity = 0;
};

/// One stretch of the song, with the chords and melody that it plays.
struct Section : FormEntry {
  int start = 0;
  /// How many sections of this role came before.
  int repeat = 0;
  Passage passage;

  int Steps() const { return passage.Bars() * kBar; }
  int End() const { return start + Steps(); }
  Energy Intensity() const;
  const Chord& ChordAt(int localStep) const { return passage.chords[localStep / (kBar / 2)]; }
};

/// Every note of a song. Both its sound and its charts are made from this.
struct Arrangement {
  std::vector<Section> sections;
  std::vector<Note> notes;
  bool swing = false;

  int Steps() const { return sections.back().End(); }
  const Section& SectionAt(int step) const;

  /// Where a step is really played, in sixteenth notes: swing delays what lies between the beats.
  double Position(int step) const;
  double Seconds(int step) const;
};

}  // namespace olvex::content
