/*
 * Turns an arrangement of notes in steps into channel settings and MIDI events timed in frames.
 * Each voice gets the channel of its own index. Notes and the optional pad swells are appended in
 * any order and then sorted, because playback walks the events forward in time. The total length
 * and loop points are worked out from the same step-to-seconds conversion as the notes, so they
 * line up with them.
 */
#include "Audio/Performance.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Audio/Sound.h"

namespace olvex::content {
namespace {

constexpr double kRingSeconds = 2.0;
constexpr std::array<int, kVoices> kPan = {64, 76, 56, 30, 44, 70, 88, 64, 64, 64};
constexpr std::array<int, kVoices> kReverbSend = {70, 80, 110, 120, 60, 110, 80, 0, 0, 40};

bool IsPercussion(Voice voice) { return voice == Voice::Kick || voice == Voice::Drums; }

int ToFrames(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// The echo borrows the lead's program but keeps its own pan, reverb and level. Percussion takes
// bank 128, where FluidSynth looks for drum kits.
Channel ChannelOf(const Style& style, Voice voice) {
  const int index = static_cast<int>(voice);
  return {.bank = IsPercussion(voice) ? 128 : 0,
          .program = style[voice == Voice::Echo ? Voice::Lead : voice].program,
          .pan = kPan[index],
          .reverb = static_cast<int>(kReverbSend[index] * style.reverb),
          .level = style[voice].level};
}

void AddNote(Performance& performance, const Arrangement& arrangement, const Note& note) {
  const int channel = static_cast<int>(note.voice);
  const int on = ToFrames(arrangement.Seconds(note.step));
  performance.events.push_back({on, MidiEvent::Kind::NoteOn, channel, note.pitch, note.velocity});

  // The first chorus note, or for the bell its first note anywhere, fixes the frame; later notes
  // leave it alone.
  auto& probeFrame = performance.channels[channel].probeFrame;
  if (probeFrame < 0 && (note.voice == Voice::Bell || arrangement.SectionAt(note.step).role == Role::Chorus)) {
    probeFrame = on;
  }
  // Percussion gets no NoteOff, so its note length has no effect on the events.
  if (IsPercussion(note.voice)) return;

  // A breath before the next note keeps repeated pitches apart.
  const int length = ToFrames(arrangement.Seconds(note.step + note.length)) - on;
  // The cap of a sixth keeps short notes from losing too much: a note of 4410 frames gives up 735,
  // while one of 44100 gives up 1323, which is 0.03 s.
  const int breath = std::min(length / 6, ToFrames(0.03));
  performance.events.push_back({on + length - breath, MidiEvent::Kind::NoteOff, channel, note.pitch});
}

void AddPumping(Performance& performance, const Arrangement& arrangement) {
  constexpr std::array kSwell = {48, 64, 84, 104, 118, 127};
  for (int step = 0; step < arrangement.Steps(); step += kBeat) {
    const auto& section = arrangement.SectionAt(step);
    if (section.Intensity() == Energy::Calm) continue;
    for (std::size_t index = 0; index < kSwell.size(); ++index) {
      // A beat lasts 60 / bpm seconds, so 7.5 / bpm is an eighth of it. At 120 bpm the six values
      // come 0.0625 s apart, and the pad is back at 127 after five eighths of the beat.
      const int frame = ToFrames(arrangement.Seconds(step) + index * 7.5 / section.bpm);
      performance.events.push_back(
          {frame, MidiEvent::Kind::Expression, static_cast<int>(Voice::Pad), 0, kSwell[index]});
    }
  }
}

}  // namespace

std::string Performance::Recipe() const {
  auto recipe = fmt::format("{} {} {}", frames, loopFrames, pickupFrames);
  for (const auto& [bank, program, pan, reverb, level, probeFrame] : channels) {
    recipe += fmt::format("|{} {} {} {} {} {}", bank, program, pan, reverb, level, probeFrame);
  }
  // The events go into the recipe as raw bytes. Padding inside them could differ between equal
  // events, so a field that introduces any must stop the build.
  static_assert(std::has_unique_object_representations_v<MidiEvent>);
  return recipe.append(reinterpret_cast<const char*>(events.data()), events.size() * sizeof(MidiEvent));
}

Performance Perform(const Score& score, const Arrangement& arrangement) {
  Performance performance;
  for (int voice = 0; voice < kVoices; ++voice) performance.channels[voice] = ChannelOf(score.style, Voice{voice});
  for (const auto& note : arrangement.notes) AddNote(performance, arrangement, note);
  if (score.style.pump) AddPumping(performance, arrangement);
  // Events of one frame sort by kind, NoteOff before NoteOn, so the end of one note cannot cut off
  // the same pitch starting on that frame.
  std::sort(performance.events.begin(), performance.events.end());

  const int end = ToFrames(arrangement.Seconds(arrangement.Steps()));
  performance.frames = end + ToFrames(kRingSeconds);
  if (score.loopPickup) {
    performance.loopFrames = end;
    // The pickup is the last `*score.loopPickup` bars before the end, measured as a difference of
    // times rather than from a fixed tempo.
    performance.pickupFrames = end - ToFrames(arrangement.Seconds(arrangement.Steps() - *score.loopPickup * kBar));
  }
  return performance;
}

}  // namespace olvex::content
