#pragma once

#include <gtest/gtest.h>

#include "Common/File/DataFileName.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Game/GameScripts/tGameManager.h"
#include "Platform/Device/Files.h"
#include "Platform/Input/Input.h"
#include "Support/Stage.h"
#include "Support/TestSounds.h"

namespace olvex::test {

/// The real play scene among empty neighbours. Its songs last three seconds and are at 15 BPM, so that a chart's
/// positions are seconds. Lanes 0 to 3 stand side by side, and lane 4 lies on lane 3.
class PlayFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 160;

  // An earlier test in this process may have left the play to itself.
  PlayFixture() { SelectToGameDatas::Auto = false; }

  static std::vector<SceneEntry> Scenes() {
    using namespace SceneName;
    std::vector<SceneEntry> scenes;
    for (const char* name : {Menu, SongSelect, Result, ChartLabResult, MedleySelect, MedleyResult, Event, EventResult,
                             LbJudgeChallenge, DromelPlay}) {
      scenes.push_back({name, [](Scene&) {}});
    }
    scenes.push_back({Game, BuildGameScene});
    return scenes;
  }

  static void WriteFile(DataFileType type, int id, std::string_view bytes) {
    const DataFileName name{type, type == DataFileType::SG ? 0 : 'M', id};
    Files::Write(Files::DataDirectory() / "Datas/sdFiles" / name.Text(), bytes);
  }

  /// Puts "Song<id>" on the device and into the catalogue.
  void Install(int id, std::string_view chart, std::string flags = "") {
    const std::string name = fmt::format("Song{}", id);
    Grobal::Instance().cSongProfileMgr.cSongProfileList.push_back({.songId = id, .songFileName = name, .bpm = 15});
    songs_.push_back({.songName = name, .special = std::move(flags), .songId = id});
    Grobal::Instance().cSongsInfoMgr.SetSongs(songs_);
    WriteFile(DataFileType::SG, id, MakeCueSheet(std::to_string(id), 3, [](double) { return 0; }));
    WriteFile(DataFileType::NT, id, chart);
    WriteFile(DataFileType::NP, id, "0,-3,-1,1,3,3,20,20,20,20,20");
    WriteFile(DataFileType::NW, id, "0,1.5,1.5,1.5,1.5,1.5,0,0,0,0,0");
  }

  void Start(int id, PlayModes mode = PlayModes::Normal, std::string flags = "") {
    SelectToGameDatas::SetSongData(fmt::format("Song{}", id), "Title", std::to_string(id), Difficulty::Master, 120, 15,
                                   0, false, mode);
    SelectToGameDatas::NoteSpeed = 25;
    SelectToGameDatas::Ex = std::move(flags);
    stage.Load(SceneName::Game);
    stage.Step();
  }

  void Play(std::string_view chart, PlayModes mode = PlayModes::Normal, std::string flags = "") {
    Install(1, chart);
    Start(1, mode, std::move(flags));
  }

  static const tGameManager::Refs& Parts() { return Scene::Find<tGameManager>("GameManager")->Parts(); }
  static const TimingJudge& Card() { return Parts().timingJudge; }

  /// Runs until the next frame is the one nearest to `clock`.
  void RunTo(float clock) {
    RunUntil([&] { return tMusicPlayerGame::playTime + 1.5f * kFrame > clock; });
  }

  /// Runs until another scene has been loaded, and names it.
  std::string NextScene() {
    const int visit = stage.scene().Visit();
    RunUntil([&] { return stage.scene().Visit() != visit; });
    return Scene::Name();
  }

  void Finger(float clock, TouchPhase phase, int lane, int finger = 0) {
    RunTo(clock);
    const Vec2 point = stage.scene().MainCamera().WorldToScreenPoint({Parts().lanes.Lane(lane).X(), 0, 0});
    Input::Instance().QueueTouch(finger, phase, point);
  }

  void Hit(float clock, int lane) {
    Finger(clock, TouchPhase::Began, lane, 100 + lane);
    Finger(clock, TouchPhase::Ended, lane, 100 + lane);
  }

  /// The counts that are not zero: "pjust 2 miss 1".
  static std::string Counts() {
    const TimingJudge& card = Card();
    std::vector<std::string> parts;
    for (const auto& [name, count] : {std::pair{"lbjust", card.lbjust},
                                      {"pjust", card.pjust},
                                      {"just", card.just},
                                      {"good", card.good},
                                      {"ok", card.ok},
                                      {"miss", card.miss},
                                      {"fast", card.fast},
                                      {"late", card.late}}) {
      if (count != 0) parts.push_back(fmt::format("{} {}", name, count));
    }
    return fmt::format("{}", fmt::join(parts, " "));
  }

  Stage stage{Scenes()};

 private:
  void RunUntil(const std::function<bool()>& holds) {
    for (const double limit = Time::Now() + 600; !holds(); stage.Step()) {
      if (Time::Now() > limit) throw std::runtime_error("The play is stuck");
    }
  }

  std::vector<SongsInfo> songs_;
};

}  // namespace olvex::test
