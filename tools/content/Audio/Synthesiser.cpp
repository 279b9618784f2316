/*
 * Renders a performance to samples with FluidSynth. One synthesiser is set up with the font and
 * the channels' programs, then used for several passes: a short probe of each channel that has a
 * probe frame, and finally the whole piece. The probes yield channel volumes that stay set in the
 * synthesiser for the last pass. Each pass ends by silencing the voices and resetting expression,
 * so that the next one does not inherit them.
 */
#include "Audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "Audio/Mastering.h"
#include "Platform/Core/Handle.h"

namespace olvex::content {
namespace {

constexpr int kVolume = 7, kPan = 10, kExpression = 11, kReverbSend = 91;
constexpr int kProbeFrames = 5 * kSampleRate;

class Synth {
 public:
  explicit Synth(const Performance& performance) {
    // FluidSynth sets up process-wide tables on first use, without a lock of its own.
    static std::mutex setUp;
    // Held to the end of the constructor, so synthesisers made on several threads are set up and
    // load their fonts one after another.
    const std::lock_guard lock(setUp);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Loads the samples of selected programs instead of the whole font.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1.0);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = fluid_synth_sfload(synth_.get(), OLVEX_SOUND_FONT, 0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load " OLVEX_SOUND_FONT);

    for (int index = 0; index < kVoices; ++index) {
      const auto& channel = performance.channels[index];
      if (fluid_synth_program_select(synth_.get(), index, font, channel.bank, channel.program) == FLUID_FAILED) {
        throw std::runtime_error("the sound font has no program " + std::to_string(channel.program));
      }
      Control(index, kPan, channel.pan);
      Control(index, kReverbSend, channel.reverb);
    }
  }

  void Control(int channel, int controller, int value) { fluid_synth_cc(synth_.get(), channel, controller, value); }

  void SetReverb(bool on) { fluid_synth_reverb_on(synth_.get(), -1, on); }

  /// Renders `frames` from `start` on, playing only `channel` unless that is negative.
  Sound Play(const std::vector<MidiEvent>& events, int start, int frames, int channel = -1) {
    Sound sound(frames);
    int done = 0;
    // Fills both buffers from `done` up to `frame`, counted from the start of this pass. Frames
    // must not go backwards, which is why the events have to be sorted.
    const auto renderTo = [&](int frame) {
      fluid_synth_write_float(synth_.get(), frame - done, sound.left.data(), done, 1, sound.right.data(), done, 1);
      done = frame;
    };
    for (const auto& event : events) {
      // Notes that began before `start` are left out, not resumed.
      if (event.frame < start || event.frame >= start + frames || (channel >= 0 && event.channel != channel)) continue;
      // The stretch before the event is rendered first, so the event affects only what follows.
      // With a start of 400, an event at frame 1000 is sent after 600 frames; further events on
      // that frame render nothing in between.
      renderTo(event.frame - start);
      Send(event);
    }
    renderTo(frames);
    // A pass can end while notes are held, as their NoteOff lies outside the window, and pumping
    // can leave the expression low. Channel volumes are kept.
    fluid_synth_all_sounds_off(synth_.get(), -1);
    for (int index = 0; index < kVoices; ++index) Control(index, kExpression, 127);
    return sound;
  }

 private:
  void Send(const MidiEvent& event) {
    switch (event.kind) {
      case MidiEvent::Kind::NoteOn:
        fluid_synth_noteon(synth_.get(), event.channel, event.pitch, event.value);
        break;
      case MidiEvent::Kind::NoteOff:
        fluid_synth_noteoff(synth_.get(), event.channel, event.pitch);
        break;
      case MidiEvent::Kind::Expression:
        Control(event.channel, kExpression, event.value);
        break;
    }
  }

  // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
  // made from. Keep this order.
  Handle<fluid_settings_t, delete_fluid_settings> settings_;
  Handle<fluid_synth_t, delete_fluid_synth> synth_;
};

// Works out how many decibels each channel needs to reach its level, then sets volumes relative to
// the neediest one. Every probe runs before the first volume change, so all are measured on equal
// terms.
void Balance(Synth& synth, const Performance& performance) {
  std::array<double, kVoices> gains{};
  // A value far below real gains keeps channels without a probe from deciding the maximum.
  gains.fill(-1000);
  for (int index = 0; index < kVoices; ++index) {
    const auto& channel = performance.channels[index];
    if (channel.probeFrame < 0) continue;
    const auto loudness = Loudness(synth.Play(performance.events, channel.probeFrame, kProbeFrames, index));
    if (!loudness) throw std::runtime_error(std::string(kVoiceNames[index]) + " is out of its instrument's range");
    // A channel wanted at -3 that measures -20 needs 17 dB.
    gains[index] = channel.level - *loudness;
  }
  // Volume stops at 127, so the channel with the highest gain gets that and the others are turned
  // down. One that needs 6 dB less gets 90.
  const double highest = *std::max_element(gains.begin(), gains.end());
  for (int index = 0; index < kVoices; ++index) {
    if (performance.channels[index].probeFrame < 0) continue;
    // MIDI volume scales the amplitude by its square.
    synth.Control(index, kVolume, static_cast<int>(std::lround(127 * std::pow(10, (gains[index] - highest) / 40))));
  }
}

}  // namespace

Sound Synthesise(const Performance& performance) {
  Synth synth(performance);
  // Probing without reverb keeps a channel's reverb send out of its measured loudness, and keeps
  // one probe's tail out of the next.
  synth.SetReverb(false);
  Balance(synth, performance);
  synth.SetReverb(true);
  return synth.Play(performance.events, 0, performance.frames);
}

}  // namespace olvex::content
