#pragma once

#include <array>
#include <string>
#include <vector>

#include "Music/Arrangement.h"

namespace olvex::content {

struct MidiEvent {
  /// In the order in which events of one frame are sent.
  enum class Kind { NoteOff, Expression, NoteOn };

  int frame = 0;
  Kind kind = Kind::NoteOn;
  int channel = 0;
  int pitch = 0;
  int value = 0;

  auto operator<=>(const MidiEvent&) const = default;
};

struct Channel {
  int bank = 0;
  int program = 0;
  int pan = 64;
  int reverb = 0;
  /// Loudness against the lead, in decibels.
  double level = 0;
  /// Where the channel plays a typical stretch, by which it is levelled; negative when it is silent.
  int probeFrame = -1;
};

/// An arrangement as the synthesiser plays it: one MIDI channel a voice, and events timed in frames.
struct Performance {
  std::array<Channel, kVoices> channels;
  std::vector<MidiEvent> events;
  /// The length, including the time that the last notes ring on.
  int frames = 0;
  /// For music that loops, the loop's length; 0 otherwise.
  int loopFrames = 0;
  int pickupFrames = 0;

  /// Text that differs whenever the rendered sound would.
  std::string Recipe() const;
};

Performance Perform(const Score& score, const Arrangement& arrangement);

}  // namespace olvex::content
