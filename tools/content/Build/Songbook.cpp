/*
 * Loads scores into songs and states the facts that tables can ask about them. LoadSong reads,
 * arranges and charts in that order, since each stage needs the result of the one before. FactsOf
 * then gives one set of facts to a song and another to each of its charts that has a lab id.
 */
#include "Build/Songbook.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Build/Files.h"
#include "Build/Parallel.h"
#include "Chart/ChartText.h"
#include "Chart/Charter.h"
#include "Music/Arranger.h"
#include "Score/ScoreReader.h"

namespace olvex::content {
namespace {

// Stands in as the level of a difficulty without a chart, so that the joined list keeps one entry
// for each difficulty.
constexpr int kNoChart = 9999;

// Needs a form with at least one entry, as both results are dereferenced.
std::pair<double, double> TempoRange(const Score& score) {
  const auto [slowest, fastest] = std::minmax_element(score.form.begin(), score.form.end(),
                                                      [](const auto& a, const auto& b) { return a.bpm < b.bpm; });
  return {slowest->bpm, fastest->bpm};
}

/// The preview opens on the first chorus.
double PreviewSeconds(const Arrangement& arrangement) {
  for (const auto& section : arrangement.sections) {
    if (section.role == Role::Chorus) return arrangement.Seconds(section.start);
  }
  return 0;
}

/// States the facts of the song itself or, given `labId`, of that chart-lab chart.
void AddFacts(Facts& facts, const Song& song, std::optional<int> labId, const std::string& title, std::string flags) {
  const int id = labId.value_or(song.score.id);
  const auto state = [&](std::string_view what, const auto& value, std::string_view difficulty = "") {
    const auto key = fmt::format("{}:{}{}{}", what, id, difficulty.empty() ? "" : ":", difficulty);
    // Songs and lab charts share one space of ids, so a clash between the two kinds is caught here
    // as well.
    if (!facts.emplace(key, fmt::to_string(value)).second)
      throw std::runtime_error(fmt::format("id {} is used twice", id));
  };

  const auto [slowest, fastest] = TempoRange(song.score);
  // Tempos from 120 to 180 append "bc120~180bc" to the flags.
  if (song.ChangesTempo()) flags += fmt::format("bc{}~{}bc", slowest, fastest);
  state("name", song.score.name);
  state("title", title);
  state("composer", song.score.composer);
  state("flags", flags);
  state("bpm", fastest);
  state("profilebpm", song.ChangesTempo() ? 0 : fastest);
  state("preview", fmt::format("{:.2f}", PreviewSeconds(song.arrangement)));

  std::vector<int> levels;
  for (const std::string_view difficulty : kDifficulties) {
    levels.push_back(kNoChart);
    for (std::size_t index = 0; index < song.charts.size(); ++index) {
      const auto& order = song.score.charts[index];
      // For the song itself, labId is empty and matches the charts without one, by name. A lab
      // chart counts as "Master" whatever its name, so one of level 130 gets 130 there and 9999
      // for the other difficulties.
      if (order.labId != labId || difficulty != (labId ? "Master" : order.name)) continue;
      levels.back() = order.level;
      // Stated only where a chart exists, so a placeholder that asks for the notes of a missing
      // one throws, while its level can still be asked.
      state("notes", JudgeUnits(song.charts[index], order), difficulty);
    }
    state("level", levels.back(), difficulty);
  }
  state("levels", fmt::format("{}", fmt::join(levels, ",")));
}

}  // namespace

// A tempo that returns to its start still counts: 120, 150, 120 has the extremes 120 and 150.
bool Song::ChangesTempo() const {
  const auto [slowest, fastest] = TempoRange(score);
  return slowest != fastest;
}

Song LoadSong(const std::filesystem::path& file, const std::filesystem::path& source) {
  try {
    Song song{.score = ReadScore(file, source / "styles")};
    song.arrangement = Arrange(song.score);
    // Keeps the charts in the order of the score's orders; AddFacts and AddSongSteps pair the two
    // lists by index.
    for (const auto& order : song.score.charts) song.charts.push_back(MakeChart(song.score, song.arrangement, order));
    return song;
  } catch (const std::exception& error) {
    throw std::runtime_error(file.filename().string() + ": " + error.what());
  }
}

std::vector<Song> LoadSongs(const std::filesystem::path& source) {
  const auto files = FilesUnder(source / "songs");
  std::vector<Song> songs(files.size());
  // The vector has its full size beforehand and each call writes only its own slot, so no lock is
  // needed and the order of the files is kept.
  ParallelFor(files.size(), [&](std::size_t index) { songs[index] = LoadSong(files[index], source); });
  return songs;
}

Facts FactsOf(const std::vector<Song>& songs) {
  Facts facts;
  for (const auto& song : songs) {
    AddFacts(facts, song, std::nullopt, song.score.title, song.score.flags);
    for (const auto& order : song.score.charts) {
      if (order.labId) AddFacts(facts, song, order.labId, order.name, order.flags);
    }
  }
  return facts;
}

}  // namespace olvex::content
