/*
 * Starts songs, plays them and reports the result. Song fetches the tables and files that a chart
 * needs, fills the static fields that hand the choice to the game, and loads the game scene. The
 * play commands then find the running game and let a Player act before each frame, until the scene
 * changes or the wanted time is reached. The commands pass nothing to each other directly: they
 * meet in the current scene and in static fields, so a song has to be started before it can be
 * played.
 */
#include "Common/HandOff/EventToGameDatas.h"
#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/ChartLabManager.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/tBGMPlayer.h"
#include "Common/System/ySaveData.h"
#include "Eight/Play/EightMusicPlayer.h"
#include "drive/Command.h"
#include "drive/Player.h"

namespace olvex::drive {
namespace {

// Takes a name or a number. The loop ends at Insanity, so a difficulty placed after it would not
// be found.
Difficulty DifficultyNamed(std::string_view word) {
  for (int number = 0; number <= static_cast<int>(Difficulty::Insanity); ++number) {
    const auto difficulty = static_cast<Difficulty>(number);
    if (word == Name(difficulty) || word == std::to_string(number)) return difficulty;
  }
  throw std::runtime_error(fmt::format("Not a difficulty: {}", word));
}

// Runs a task to its end from ordinary code, by running frames until the scope is idle. The
// outcome stays empty if the task ends without giving a value, and that counts as a failure just
// as false does.
void Require(Driver& driver, std::string_view what, Task<bool> task) {
  std::optional<bool> succeeded;
  // The lambda captures nothing, because a coroutine would reach captures through the lambda
  // object. The task comes by value, so the coroutine's frame owns it.
  const auto run = [](Task<bool> work, std::optional<bool>& outcome) -> Task<> { outcome = co_await work; };
  // Declared after the outcome and so destroyed before it: if Until throws, the variable that the
  // task refers to still exists while the scope is taken down.
  TaskScope scope;
  scope.Start(run(std::move(task), succeeded));
  driver.Until(what, [&] { return scope.IsIdle(); });
  if (succeeded != true) throw std::runtime_error(fmt::format("Cannot fetch {}", what));
}

SongsInfo FetchSong(Driver& driver, int id, Difficulty difficulty, const std::string& chartName) {
  Grobal& tables = Grobal::Instance();
  // A filled song list skips all three reads, so later songs fetch only their own files.
  if (tables.cSongsInfoMgr.cSongInfoList().empty()) {
    Require(driver, "the songs", tables.cSongsInfoMgr.ReadInfoDataAsync());
    Require(driver, "the song profiles", tables.cSongProfileMgr.ReadSongProfileAsync());
    Require(driver, "the file list", tables.cDlFileMgr.ReadDownloadableFile());
  }
  const SongsInfo* found = tables.cSongsInfoMgr.FindSongsInfo(id);
  if (found == nullptr || !found->existsChart[difficulty]) throw std::runtime_error("There is no such chart");
  // Copied before the downloads, which run frames, so that no pointer into the table is used after
  // them.
  SongsInfo song = *found;
  const SongDataFileManager& files = tables.cDlFileMgr.cSongDataFileMgr;
  Require(driver, "the audio", files.DownloadSongFile(id));
  Require(driver, "the chart", files.DownloadChartFile(id, chartName));
  return song;
}

/// `song ID DIFFICULTY [mirror] [auto] [gauge LEVEL]`, where ID may be a chart-lab chart's.
void Song(Call& call) {
  using Play = SelectToGameDatas;
  const int id = static_cast<int>(call.arguments.Number());
  const Difficulty difficulty = DifficultyNamed(call.arguments.Word());
  ChartLabManager chartLab;
  chartLab.ReadChartLabInfo();
  // A chart-lab chart is looked for first and so wins over a song with the same number. It names
  // the song that supplies the audio and a chart of its own, where a plain song's chart goes by
  // the name of the difficulty.
  const ChartLabInfo* lab = chartLab.FindChartLabInfo(id);
  const SongsInfo song = lab ? FetchSong(call.driver, lab->songId, difficulty, lab->chartName)
                             : FetchSong(call.driver, id, difficulty, std::string(Name(difficulty)));

  // These fields are static and outlast a play, so they are reset before the options are read;
  // otherwise "mirror" for one song would still hold for the next.
  Play::Mirror = Play::Auto = false;
  EventToGameDatas::GaugeLevel = 0;
  EventToGameDatas::DanMedley = EventToGameDatas::NewDan = false;
  while (!call.arguments.IsEmpty()) {
    const std::string option = call.arguments.Word();
    if (option == "gauge") {
      EventToGameDatas::GaugeLevel = static_cast<int>(call.arguments.Number());
    } else if (option == "mirror" || option == "auto") {
      (option == "mirror" ? Play::Mirror : Play::Auto) = true;
    } else {
      throw std::runtime_error("Unknown option: " + option);
    }
  }
  // A level above 0 selects the gauge mode, except for a chart-lab chart, whose mode is ChartLab
  // at any level.
  const auto mode = EventToGameDatas::GaugeLevel > 0 ? PlayModes::NormalGauge : PlayModes::Normal;
  if (!Play::SetSongData(song.songName, song.displayName, std::to_string(song.songId), difficulty,
                         song.diffLevel[difficulty], song.bpm, song.decisionPreset, false,
                         lab ? PlayModes::ChartLab : mode)) {
    throw std::runtime_error("The song has no tempo");
  }
  Play::NoteSpeed = ySaveData::LoadNotesSpeed();
  Play::Ex = lab ? lab->special : song.special;
  if (lab) {
    Play::EventSongID = std::to_string(id);
    Play::ChartLabSongName = lab->displayName;
    Play::ChartLabFilneName = lab->chartName;
  }
  Play::DummyLane = Play::HasEx("Dl");
  Play::MaskLane = Play::HasEx("Mask");

  tBGMPlayer::Instance().MusicStop();
  Scene::Load(SceneName::Game);
  // PlayUntil looks for the game just once and throws if it is not there, so the load gets two
  // frames before this command answers.
  call.driver.Frame();
  call.driver.Frame();
}

void PlayUntil(Driver& driver, double milliseconds, const std::function<bool()>& isDone) {
  const auto* game = Scene::Find<tGameManager>("GameManager");
  if (game == nullptr) throw std::runtime_error("No chart is running in " + Scene::Name());
  // The player refers to the game of this visit, so the visit is compared before each action and
  // nothing more is done once it has changed.
  const int visit = Scene::Instance().Visit();
  Player player(*game, static_cast<float>(milliseconds / 1000));
  driver.Until("the play to end", [&] {
    if (Scene::Instance().Visit() != visit || isDone()) return true;
    player.Act(1.0f / Driver::kFramesPerSecond);
    return false;
  });
}

// In milliseconds, as typed; PlayUntil turns 20 into 0.02 s. Left out, it means no delay.
double Lateness(Call& call) { return call.arguments.IsEmpty() ? 0 : call.arguments.Number(); }

}  // namespace

void AddPlayCommands(Commands& commands) {
  commands["song"] = Song;
  // Never done by itself, so it ends when the scene changes, or with an error when Until gives up.
  commands["play"] = [](Call& call) { PlayUntil(call.driver, Lateness(call), [] { return false; }); };
  // `playto S [MS]` stops when the clock reaches S, for a look at the middle of a song.
  commands["playto"] = [](Call& call) {
    // Read before Lateness, which takes the optional word after it.
    const double seconds = call.arguments.Number();
    PlayUntil(call.driver, Lateness(call), [&] { return PlayClock() >= seconds; });
  };
  // Only lets time pass: it taps no notes and does not ask for a running chart.
  commands["until clock"] = [](Call& call) {
    const double seconds = call.arguments.Number();
    call.driver.Until("the play clock", [&] { return PlayClock() >= seconds; });
  };
  commands["result"] = [](Call& call) {
    nlohmann::json counts({{"score", ResultData::score},
                           {"pjust", ResultData::pjust},
                           {"just", ResultData::just},
                           {"good", ResultData::good},
                           {"ok", ResultData::ok},
                           {"miss", ResultData::miss},
                           {"maxcombo", ResultData::maxcombo},
                           {"fast", ResultData::fast},
                           {"late", ResultData::late},
                           {"lbjust", ResultData::lbjust},
                           {"clear", ResultData::Clear}});
    // At the top of an answer "ok" says that the command worked, so there the count needs another name.
    call.answer["result"] = counts;
    call.answer["okCount"] = counts["ok"];
    // Erased only after the copy under "result", which therefore keeps its count by the usual
    // name.
    counts.erase("ok");
    call.answer.update(counts);
  };
}

// The two games keep separate clocks, and the scene decides which is read. Once the Eight scene is
// left, this gives the other game's time.
float PlayClock() {
  return Scene::Name() == SceneName::Eight ? EightMusicPlayer::playTime : tMusicPlayerGame::playTime;
}

}  // namespace olvex::drive
