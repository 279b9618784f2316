#include "ScreensRun/ScreensRun.h"

#include <chrono>
#include <fstream>
#include <map>

#include <malloc.h>
#include <unistd.h>

#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/Ssv3PlayerPlefs.h"
#include "Platform/Window/Screen.h"
#include "PlayRun/Measures.h"
#include "ScratchFolder.h"
#include "SongSelect/SongList/Ssv3Main.h"
#include "drive/Command.h"

namespace olvex::bench {
namespace {

using drive::Driver;

void Do(Driver& driver, std::initializer_list<std::string_view> commands) {
  for (const std::string_view command : commands) {
    const nlohmann::json answer = drive::Execute(driver, command);
    if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
  }
}

/// Leaves a device with its songs and a remembered account behind.
void SetUpDevice(const std::filesystem::path& data) {
  Driver driver({.mode = Engine::Mode::HeadlessVirtualTime, .dataDirectory = data, .seed = 1});
  Do(driver, {"boot", "press MenuButton", "press MyPageButton", "until tappable RegistName", "type RegistName Bench",
              "type RegistMail bench@olvex.example", "type RegistPassword measure", "type RegistConfirm measure",
              "press RegistButton", "press Button1", "until scene Title"});
}

/// Updates and draw lists.
void RunFrames(Driver& driver, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    driver.Step(kFrame);
    Screen::Instance().Compose();
  }
}

/// A load is the frame that builds the scene and the one in which it starts. Its pictures are then waited for.
double Visit(Driver& driver, std::string_view scene, bool rasterises = false) {
  Scene::Load(scene);
  const auto start = std::chrono::steady_clock::now();
  RunFrames(driver, 2);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const DrawList& list = Screen::Instance().Compose(true);
  if (rasterises) Screen::Instance().Rasterise(list);
  Screen::Instance().Finish();
  return seconds;
}

/// On the menu, once the last scenes' background loads have had time to end.
double ResidentMegabytes(Driver& driver) {
  Visit(driver, SceneName::Menu, true);
  driver.Wait(0.5);
  // The allocator keeps a varying ten megabytes or so of freed pages, which would hide a leak or feign one.
  malloc_trim(0);
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Report MeasureTours(Driver& driver) {
  constexpr int kTours = 20;
  std::map<std::string_view, std::vector<double>> loads;
  double afterSecond = 0;
  for (int tour = 1; tour <= kTours; ++tour) {
    // In software, rasterising every tour would take most of the run's time.
    const bool rasterises = tour <= 2 || tour == kTours;
    for (const SceneEntry& scene : Scene::Instance().Table()) {
      loads[scene.name].push_back(Visit(driver, scene.name, rasterises));
    }
    if (tour == 2) afterSecond = ResidentMegabytes(driver);
  }
  const double afterLast = ResidentMegabytes(driver);
  // A first visit also pays for its glyphs and tables; of the later ones the median keeps a busy machine out.
  double slowest = 0;
  double slowestLater = 0;
  for (const auto& [name, seconds] : loads) {
    slowestLater = std::max(slowestLater, Median(seconds));
    slowest = std::max({slowest, slowestLater, seconds.front()});
  }
  return {{"scene_load_max_frames", slowest / kFrame, 16},
          {"rss_growth_mb", afterLast - afterSecond, 5},
          {"scene_reload_max_frames", slowestLater / kFrame},
          {"scenes", static_cast<double>(loads.size())},
          {"rss_mb", afterLast}};
}

/// The first `kinds` songs over and over, so that catalogues of any size show the same rows.
std::vector<SongsInfo> Repeated(const std::vector<SongsInfo>& songs, int kinds, int count) {
  constexpr int kFirstSpareId = 10'000;
  std::vector<SongsInfo> catalogue;
  for (int i = 0; i < count; ++i) {
    catalogue.push_back(songs.at(i % kinds));
    if (i >= kinds) catalogue.back().songId = kFirstSpareId + i;
  }
  return catalogue;
}

/// The processor time of the mean frame of a run down the list and up again, at twenty rows a second.
double ScrollFrame(Driver& driver, int rows) {
  constexpr int kFramesPerRow = 8;
  auto& list = *Scene::Find<Ssv3ScrollView>("SongScroll");
  const double start = ThreadSeconds();
  for (int step = 0; step < 2 * rows; ++step) {
    step < rows ? list.SelectNextCell() : list.SelectPrevCell();
    RunFrames(driver, kFramesPerRow);
  }
  return (ThreadSeconds() - start) / (2 * rows * kFramesPerRow);
}

Report MeasureScrolling(Driver& driver) {
  constexpr int kFew = 30;
  constexpr int kMany = 2000;
  // Short of the small list's end, where it has fewer rows to draw.
  constexpr int kRows = kFew - 5;
  constexpr int kAllSongsFolder = 1;
  constexpr int kRounds = 7;
  SongsInfoManager& catalogue = Grobal::Instance().cSongsInfoMgr;
  const std::vector<SongsInfo> songs = catalogue.GetSongsInfoList();
  std::map<int, std::vector<double>> frames;
  std::map<int, std::vector<double>> loads;
  // The two sizes take turns, so that both meet the same weather on the machine.
  for (int round = 0; round < kRounds; ++round) {
    for (const int size : {kFew, kMany}) {
      catalogue.SetSongs(Repeated(songs, kFew, size));
      Ssv3PlayerPlefs::SaveGeneID(kAllSongsFolder);
      Ssv3PlayerPlefs::SaveSongID(0);
      loads[size].push_back(Visit(driver, SceneName::SongSelect));
      if (Scene::Find<Ssv3ScrollView>("SongScroll")->CellCount() != size) throw std::runtime_error("Songs are missing");
      frames[size].push_back(ScrollFrame(driver, kRows));
    }
  }
  return {{"scroll_growth", Median(frames[kMany]) / Median(frames[kFew]), 1.2},
          {"scroll_frame_ms", 1000 * Median(frames[kMany])},
          {"song_select_2000_load_frames", Median(loads[kMany]) / kFrame}};
}

}  // namespace

Report MeasureScreens() {
  const ScratchFolder data;
  SetUpDevice(data.Path());
  // In real time pictures are decoded off the frame, as they are for a player.
  Driver driver({.mode = Engine::Mode::HeadlessRealTime, .dataDirectory = data.Path(), .seed = 1});
  // The song gives the play and result scenes a chart to load.
  Do(driver, {"boot", "song 1 Master"});
  Screen::Instance().Compose();

  Report report = MeasureTours(driver);
  const Report scrolling = MeasureScrolling(driver);
  report.insert(report.end(), scrolling.begin(), scrolling.end());
  return report;
}

}  // namespace olvex::bench
