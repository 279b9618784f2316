#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Score/Notation.h"
#include "Score/Style.h"

namespace olvex::content {

/// What a section does in the song. Only verse, bridge and chorus are written; the rest derive from them.
enum class Role { Intro, Verse, Bridge, Chorus, Break, Solo, Finale, Outro, Ending };

/// A written passage: a chord for every half bar and a melody over them.
struct Passage {
  std::vector<Chord> chords;
  std::vector<MelodyNote> melody;

  int Bars() const { return static_cast<int>(chords.size()) / 2; }
};

struct FormEntry {
  Role role = Role::Verse;
  int transpose = 0;
  double bpm = 0;
};

/// The tricks that a chart may play beyond taps, longs and holds.
struct Gimmicks {
  bool dice = false;
  bool ghosts = false;
  bool glitch = false;
  bool waves = false;
  bool still = false;
};

/// One chart to be made of a song.
struct ChartOrder {
  /// The difficulty's name, or a chart-lab chart's.
  std::string name;
  /// Times ten: 135 is 13+.
  int level = 0;
  std::string flags;
  Gimmicks gimmicks;
  std::optional<int> labId;

  bool HasFlag(std::string_view flag) const { return flags.find(flag) != std::string::npos; }
};

constexpr std::array kDifficulties = {"Normal", "Hard", "Master", "Insanity"};

/// A piece of music as it is written down.
struct Score {
  int id = 0;
  std::string name;
  std::string title;
  std::string composer;
  std::string flags;
  Style style;
  Key key;
  Passage verse, bridge, chorus;
  std::vector<FormEntry> form;
  /// Set for music that loops: the number of its last bars that are heard before its first.
  std::optional<int> loopPickup;
  std::vector<ChartOrder> charts;
};

}  // namespace olvex::content
