/*
 * Leads back from a ranking scene. The tournament's way is fixed, while the other is worked out on
 * the tap from the static selection that the ranking was opened with, so that selection must still
 * be in place by then.
 */
#pragma once

#include "Common/HandOff/RankingSelection.h"
#include "Common/System/Parse.h"
#include "Common/System/SceneChangeCamera.h"
#include "Common/System/SceneName.h"

namespace olvex {

/// The ways back from the ranking scenes.
class RankingInput : public Component {
 public:
  explicit RankingInput(SceneChangeCamera& sceneChangeCamera) : sceneChangeCamera_(sceneChangeCamera) {}

  void MenuBackButton() { sceneChangeCamera_.SceneChange(Origin()); }
  void PELMORABack() { sceneChangeCamera_.SceneChange(SceneName::Pelmora); }

  /// The screen that offers the selected ranking.
  static const char* Origin() {
    // Comes before the tests of the song type, so it decides whatever that type is.
    if (Contains(RankingSelection::songNameDisplay, "DAN")) return SceneName::MedleySelect;
    if (RankingSelection::songType == SongPlayMode::LBJudge) return SceneName::LbJudgeChallenge;
    return RankingSelection::songType == SongPlayMode::TotalRanking ? SceneName::Menu : SceneName::SongSelect;
  }

 private:
  SceneChangeCamera& sceneChangeCamera_;
};

}  // namespace olvex
