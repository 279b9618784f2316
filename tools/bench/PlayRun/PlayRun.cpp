#include "PlayRun/PlayRun.h"

#include <algorithm>
#include <cstdlib>

#include <sys/resource.h>

#include "Common/File/DataFileName.h"
#include "Common/SongData/SongData.h"
#include "Platform/Device/Files.h"
#include "PlayRun/Measures.h"
#include "ScratchFolder.h"
#include "drive/Command.h"

namespace olvex::bench {
namespace {

int NotesIn(const std::filesystem::path& chart) {
  int notes = 0;
  for (const CsvRow& row : SongData::ConvertCsvToList(Files::Read(chart).value_or(""))) {
    for (int cell = 1; cell <= 3; ++cell) {
      notes += static_cast<int>(std::ranges::count_if(row[cell], [](char c) { return c != 'n'; }));
    }
  }
  return notes;
}

/// The driver's command that starts the song chart with the most notes, under a gauge so that the whole HUD shows.
std::string DensestChartCommand() {
  constexpr int kFirstChartLabId = 5000;
  constexpr std::string_view kDifficultyLetters = "NHMI";
  std::string command;
  int most = 0;
  for (const auto& file : Files::List(Files::ProgramDirectory() / "../content/server/blobs/songdatas")) {
    const auto name = DataFileName::AnalysisSongDataFileName(file.filename().string());
    if (!name || name->type != DataFileType::NT || name->songId > kFirstChartLabId) continue;
    const std::size_t difficulty = kDifficultyLetters.find(static_cast<char>(name->variant));
    if (const int notes = NotesIn(file); difficulty != std::string_view::npos && notes > most) {
      most = notes;
      command = fmt::format("song {} {} gauge 1", name->songId, difficulty);
    }
  }
  return command;
}

Report Run(const Engine::Options& options, Report (*measure)(drive::Driver&, const tGameManager&)) {
  drive::Driver driver(options);
  const nlohmann::json answer = drive::Execute(driver, DensestChartCommand());
  if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
  return measure(driver, *Scene::Find<tGameManager>("GameManager"));
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Report MeasurePlay() {
  // OpenAL's null device mixes in periods on its own thread, as a card does. Name another driver to measure a real one.
  setenv("ALSOFT_DRIVERS", "null", 0);
  const ScratchFolder data;
  // Every run loads pictures as the real game does; the later ones then step their frames as fast as they can.
  Engine::Options options{.mode = Engine::Mode::HeadlessRealTime, .dataDirectory = data.Path(), .seed = 1};
  options.forcesSoundDevice = true;
  const Report clock = Run(options, MeasureClock);
  options.forcesSoundDevice = false;
  Report report = Run(options, MeasureFrames);
  for (const Report& more : {Run(options, MeasureFill), clock}) report.insert(report.end(), more.begin(), more.end());
  report.push_back({"peak_rss_mb", PeakMegabytes(), 300});
  return report;
}

}  // namespace olvex::bench
