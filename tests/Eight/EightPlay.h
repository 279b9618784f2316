#pragma once

#include <functional>

#include "Common/InfoData/Grobal.h"
#include "Common/System/SceneName.h"
#include "Common/System/tLocalize.h"
#include "Eight/EightScenes.h"
#include "Platform/Audio/CueSheets.h"
#include "Support/Stage.h"
#include "drive/EightPlayer.h"

namespace olvex::test {

/// The real Eight play between empty neighbours, just after its count-in. Two of them play alike to the sample.
class EightPlay {
 public:
  static constexpr float kFrame = 0.02f;

  /// `prepare` may store settings. The first phase stages `ihen`.
  explicit EightPlay(
      int gameLevel, int ihen = Ihen::None, const std::function<void()>& prepare = [] {}) {
    auto& table = Grobal::Instance().cEightInfoMgr.cEightInfoList;
    table.clear();
    for (int id = 1; id <= 40; ++id) table.push_back({id, id, fmt::format("Ihen {}", id), "", 1, false, 0});
    tLocalize::ApplyStoredLanguage();
    prepare();
    EightGameManager::gameLevel = gameLevel;
    stage.Load(SceneName::Eight);
    EightGameManager::ihen = Game().nextIhen = ihen;
    for (const char* sheet : {"title_Olvex_start_1loop", "Click", "kick", "cat", "rewind"}) {
      while (CueSheets::IsLoading(sheet)) stage.Stall(0);
    }
    stage.Stall(5);
    stage.Stall(kFrame);
  }

  static EightGameManager& Game() { return *Scene::Find<EightGameManager>("EightGameManager"); }
  static const EightLifeBar& Life() { return Game().Parts().eightLifeBar; }
  static float Clock() { return EightMusicPlayer::playTime; }
  static std::size_t Judged() { return Game().cEightInfoResult().size(); }
  static std::string TextOf(std::string_view name) { return Scene::Find<Text>(name)->GetText(); }

  /// Taps every note, `lateness` seconds late, until `isDone`.
  void TapUntil(const std::function<bool()>& isDone, float lateness = 0) {
    drive::EightPlayer player(Game(), lateness);
    for (const double limit = Time::Now() + 60; !isDone(); stage.Stall(kFrame)) {
      if (Time::Now() > limit) throw std::runtime_error("The play is stuck");
      player.Act(kFrame);
    }
  }
  void TapTo(float clock, float lateness = 0) {
    TapUntil([=] { return Clock() >= clock; }, lateness);
  }
  void IdleTo(float clock) { TapTo(clock, 100); }

  /// Plays to the verdict and gives the phase after it that anomaly.
  void FinishPhase(int nextIhen) {
    TapUntil([judged = Judged()] { return Judged() > judged; });
    Game().nextIhen = nextIhen;
  }

  Stage stage{{{SceneName::EightSelect, [](Scene&) {}},
               {SceneName::EightResult, [](Scene&) {}},
               {SceneName::Eight, BuildEightScene}}};
};

}  // namespace olvex::test
