/*
 * Turns songs, the looping system music, the sound effects and the hand-written charts into steps
 * of a Plan. Text and sound effects are computed on the spot and keyed by their bytes. Music goes
 * in as a render keyed by a recipe, so that the slow synthesis and encoding can be put off and
 * skipped when the cache has the result.
 */
#include "Build/MusicSteps.h"

#include <fmt/format.h>

#include "Audio/Mastering.h"
#include "Audio/SoundEffects.h"
#include "Audio/Synthesiser.h"
#include "Audio/VorbisEncoder.h"
#include "Chart/ChartText.h"
#include "Chart/EightCharts.h"
#include "Platform/Audio/CueSheetFormat.h"

namespace olvex::content {
namespace {

/// Raise this when the synthesiser, the mastering or the encoder would turn the same notes into other bytes.
constexpr int kSoundVersion = 1;

std::string CueSheetOf(const std::string& cue, const Sound& sound, int loopFrames = 0) {
  const CueData data{.name = cue, .ogg = EncodeVorbis(sound), .loopEnd = static_cast<std::uint32_t>(loopFrames)};
  return EncodeCueSheet({&data, 1});
}

// Mastering comes last, so that it works on the sound as it will be encoded, already faded and,
// for a loop, wrapped.
Sound Record(const Performance& performance) {
  auto sound = Synthesise(performance);
  FadeOut(sound, kSampleRate);
  if (performance.loopFrames > 0) WrapIntoLoop(sound, performance.loopFrames, performance.pickupFrames);
  Master(sound);
  return sound;
}

void AddMusic(Plan& plan, const std::string& path, const std::string& cue, const Song& song) {
  const auto performance = Perform(song.score, song.arrangement);
  // The recipe names what the render depends on: anything new that the render uses must join it,
  // or the cache would return old audio. The captures are copies because the render runs later,
  // after these locals are gone.
  plan.AddRender(path, fmt::format("music {} {} {}", kSoundVersion, cue, performance.Recipe()),
                 [=] { return CueSheetOf(cue, Record(performance), performance.loopFrames); });
}

std::string DataFile(std::string_view code, int variant, const Song& song) {
  // The variant is written in hexadecimal: code "NT", letter 'M' (77) and song id 12 give
  // "NT004D0012.zv".
  return fmt::format("server/blobs/songdatas/{}{:04X}{:04}.zv", code, variant, song.score.id);
}

std::string SystemFile(const std::string& cue) { return "app/SystemSongsFiles/" + cue + ".acb"; }

}  // namespace

void AddSongSteps(Plan& plan, const Song& song) {
  AddMusic(plan, DataFile("SG", 0, song), std::to_string(song.score.id), song);
  if (song.ChangesTempo()) plan.AddFile(DataFile("BP", 0, song), TempoText(song.arrangement));

  for (std::size_t index = 0; index < song.charts.size(); ++index) {
    const auto& chart = song.charts[index];
    // The first letter tells a song's charts apart, so two names that begin alike would claim the
    // same path and make the plan throw.
    const int letter = static_cast<unsigned char>(song.score.charts[index].name[0]);
    plan.AddFile(DataFile("NT", letter, song), NoteText(chart, song.arrangement));
    plan.AddFile(DataFile("NP", letter, song), LaneText(chart.lanes, &LanePose::position));
    plan.AddFile(DataFile("NW", letter, song), LaneText(chart.lanes, &LanePose::width));
    if (chart.dummyLanes.empty()) continue;
    plan.AddFile(DataFile("DP", letter, song), LaneText(chart.dummyLanes, &LanePose::position));
    plan.AddFile(DataFile("DW", letter, song), LaneText(chart.dummyLanes, &LanePose::width));
  }
}

void AddSystemSteps(Plan& plan, const std::filesystem::path& source) {
  for (const std::string cue : {"title_Olvex_start_1loop", "result_Olvex_start_1loop"}) {
    AddMusic(plan, SystemFile(cue), cue, LoadSong(source / "system" / (cue + ".toml"), source));
  }
  for (const auto& [cue, sound] : SoundEffects()) plan.AddFile(SystemFile(cue), CueSheetOf(cue, sound));
  for (const auto& [name, text] : ReadEightCharts(source / "system/eight.toml")) {
    plan.AddFile("app/EightNotes/" + name + ".csv", text);
  }
}

}  // namespace olvex::content
