#pragma once

#include <array>
#include <string>
#include <vector>

namespace olvex::content {

/// The players of the band. `Twin` doubles the lead in choruses and `Bell` stands in for it in calm sections.
enum class Voice { Lead, Twin, Bell, Echo, Chords, Pad, Arp, Bass, Kick, Drums };
constexpr int kVoices = 10;
constexpr std::array kVoiceNames = {"lead", "twin", "bell", "echo", "chords", "pad", "arp", "bass", "kick", "drums"};

enum class Energy { Calm, Driving, Full };

/// What a player repeats at each energy: one character a step, or nothing for silence.
using Patterns = std::array<std::string, 3>;

struct Instrument {
  bool present = false;
  /// The General MIDI program, from 0; for drums the kit.
  int program = 0;
  /// Loudness against the lead, in decibels.
  double level = 0;
  /// The MIDI pitch that the part lies around.
  int centre = 60;
  Patterns play;
};

struct DrumLine {
  /// The General MIDI percussion key.
  int key = 0;
  int velocity = 100;
  Patterns play;
};

/// How a band plays: its instruments, their patterns and its feel.
struct Style {
  std::array<Instrument, kVoices> instruments;
  std::vector<DrumLine> drums;
  /// The drums of a fill from first to last, and the one that rolls through a bridge.
  std::vector<int> fill;
  int roll = 38;
  /// Chord voicing: "triads", "sevenths" or "fifths".
  std::string voicing;
  bool swing = false;
  /// The pad ducks under every beat.
  bool pump = false;
  double reverb = 0.5;

  const Instrument& operator[](Voice voice) const { return instruments[static_cast<int>(voice)]; }
};

}  // namespace olvex::content
