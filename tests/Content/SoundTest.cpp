/*
 * Measures the built audio as a player would hear it: cue sheets are read from the build folder
 * and decoded to samples, then checked for loudness, peaks, length and timing. Timing compares two
 * independent sources, the attacks found in the sound and the tap times worked out from the built
 * chart files. The helpers throw on a missing cue or undecodable data, so a broken build does not
 * pass as silence.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include "Audio/Mastering.h"
#include "Build/Files.h"
#include "Build/Parallel.h"
#include "Build/Songbook.h"
#include "Platform/Audio/CueSheetFormat.h"
#include "Support/Folders.h"

namespace olvex::content {
namespace {

std::string Built(const std::string& path) { return ReadFile(test::BuildFolder() / "content" / path); }

// The id is padded to four digits: "SG0000" and 259 give "SG00000259.zv".
std::string DataFile(std::string_view prefix, int id) {
  return Built(fmt::format("server/blobs/songdatas/{}{:04}.zv", prefix, id));
}

CueData OnlyCue(const std::string& sheet) { return DecodeCueSheet(sheet).value().at(0); }

// Takes the bytes by value because the stream reads from them in place until ov_clear closes it.
// Both channels are copied, so the stream must be stereo. A read returns at most 4096 frames and
// may give fewer; zero or an error code ends the loop.
Sound Decode(std::string ogg) {
  OggVorbis_File file;
  if (ov_open(fmemopen(ogg.data(), ogg.size(), "rb"), &file, nullptr, 0) != 0) throw std::runtime_error("not Vorbis");
  Sound sound;
  float** samples = nullptr;
  for (long frames = 0; (frames = ov_read_float(&file, &samples, 4096, nullptr)) > 0;) {
    sound.left.insert(sound.left.end(), samples[0], samples[0] + frames);
    sound.right.insert(sound.right.end(), samples[1], samples[1] + frames);
  }
  ov_clear(&file);
  return sound;
}

float Peak(const Sound& sound, std::size_t from = 0) {
  const float* left = sound.left.data();
  const float* right = sound.right.data();
  float peak = 0;
  for (const auto end = sound.Frames(); from < end; ++from)
    peak = fmaxf(peak, fmaxf(fabsf(left[from]), fabsf(right[from])));
  return peak;
}

/// How many milliseconds after the given times the treble rises most steeply, on average, within 40 either way.
int AttackLag(const Sound& sound, const std::vector<double>& times) {
  constexpr int kReach = 40;
  constexpr int kWindow = 4 * kSampleRate / 1000;
  const auto treble = [&](const float* sample) {
    // Summing squared steps between neighbouring samples favours high frequencies. The tiny
    // starting value keeps the logarithm finite in silence.
    double energy = 1e-9;
    for (const float* end = sample + kWindow; sample < end; ++sample)
      energy += (sample[1] - *sample) * (sample[1] - *sample);
    return std::log(energy);
  };
  std::vector<double> rise(2 * kReach + 1);
  for (const double time : times) {
    for (int lag = -kReach; lag <= kReach; ++lag) {
      // A time needs 44 ms of sound before it, 40 for the search and 4 for the earlier window;
      // at() throws when the index itself falls outside.
      const float* at = &sound.left.at(std::lround((time + lag / 1000.0) * kSampleRate));
      rise[lag + kReach] += treble(at) - treble(at - kWindow);
    }
  }
  return static_cast<int>(std::max_element(rise.begin(), rise.end()) - rise.begin()) - kReach;
}

/// The times of a built chart's taps, worked out from its files as the play does.
std::vector<double> TapTimes(const Song& song) {
  const auto tempo =
      song.ChangesTempo() ? DataFile("BP0000", song.score.id) : fmt::format("0,{}", song.score.form[0].bpm);
  std::vector<double> times;
  for (const auto& row : Words(DataFile("NT0048", song.score.id))) {
    if (row[row.find(',') + 1] == 'n') continue;
    const double position = std::stod(row);
    double seconds = 0, secondsPerStep = 0;
    for (const auto& change : Words(tempo)) {
      const double next = 15 / std::stod(change.substr(change.find(',') + 1));
      // Corrects the rate for the steps after each change, so changes must be in order and later
      // ones add nothing. With "0,120" and "16,60", position 24 gives 24 * 0.125 = 3 s, plus 8 *
      // (0.25 - 0.125) = 1 s, thus 4 s.
      seconds += std::max(0.0, position - std::stod(change)) * (next - secondsPerStep);
      secondsPerStep = next;
    }
    times.push_back(seconds);
  }
  return times;
}

TEST(Sound, LoudnessMatchesTheStandardsReferenceTone) {
  Sound tone(2 * kSampleRate);
  for (std::size_t frame = 0; frame < tone.Frames(); ++frame) {
    tone.left[frame] = tone.right[frame] =
        std::pow(10, -23 / 20.0) * std::sin(2 * std::numbers::pi * 1000 * frame / kSampleRate);
  }
  // A sine's mean square is half its squared peak, and two equal channels make up for that half,
  // so a peak of -23 dB reads as -23.
  EXPECT_NEAR(Loudness(tone).value(), -23, 0.1);
  EXPECT_FALSE(Loudness(Sound(kSampleRate)));
}

TEST(Sound, EverySongIsEvenUnclippedEndsAndKeepsTimeWithItsChart) {
  const auto songs = LoadSongs(OLVEX_CONTENT_SOURCE);
  ParallelFor(songs.size(), [&](std::size_t index) {
    const auto& song = songs[index];
    SCOPED_TRACE(song.score.name);
    const auto sheet = DataFile("SG0000", song.score.id);
    const auto cue = OnlyCue(sheet);
    const auto sound = Decode(cue.ogg);
    EXPECT_EQ(cue.name, std::to_string(song.score.id));
    EXPECT_LT(sheet.size(), 3'000'000u);

    // The challenge screen of song 259 loops the 20 s from second 93.
    const double seconds = static_cast<double>(sound.Frames()) / kSampleRate;
    EXPECT_GE(seconds, song.score.id == 259 ? 113 : 75);
    EXPECT_LE(seconds, 120);
    EXPECT_NEAR(Loudness(sound).value(), kTargetLoudness, 0.7);
    EXPECT_LT(Peak(sound), 1);
    EXPECT_LT(Peak(sound, sound.Frames() - kSampleRate / 10), 0.01);
    EXPECT_NEAR(AttackLag(sound, TapTimes(song)), 0, 8);
  });
}

TEST(Sound, TitleMusicLoopsOnWholePhasesAt170WithItsBeatOnZero) {
  const auto cue = OnlyCue(Built("app/SystemSongsFiles/title_Olvex_start_1loop.acb"));
  auto sound = Decode(cue.ogg);
  EXPECT_EQ(cue.loopStart, 0u);
  EXPECT_EQ(cue.loopEnd, sound.Frames());
  // std::remainder goes to the nearest multiple, so a loop one sample short of 32 beats gives -1
  // and not almost a whole period.
  EXPECT_NEAR(std::remainder(cue.loopEnd, 32 * 60.0 / 170 * kSampleRate), 0, 1);
  EXPECT_NEAR(sound.left.back(), sound.left.front(), 0.15);

  std::vector<double> beats;
  // Beat 0 is left out because the search would reach back before the first sample.
  for (int beat = 1; beat < 128; ++beat) beats.push_back(beat * 60.0 / 170);
  EXPECT_NEAR(AttackLag(sound, beats), 0, 8);
}

TEST(Sound, TapSoundsStartAtOnce) {
  for (const std::string name : {"Click", "kick", "cat"}) {
    const auto cue = OnlyCue(Built("app/SystemSongsFiles/" + name + ".acb"));
    auto sound = Decode(cue.ogg);
    EXPECT_EQ(cue.name, name);
    EXPECT_LT(Peak(sound), 1) << name;
    // Keeps the first 5 ms, so the whole sound's peak has to be taken before this.
    sound.left.resize(kSampleRate / 200);
    EXPECT_GT(Peak(sound), 0.1) << name;
  }
}

}  // namespace
}  // namespace olvex::content
