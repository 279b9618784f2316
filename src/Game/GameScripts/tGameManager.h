#pragma once

#include <array>

#include "Common/System/tFade.h"
#include "Game/GameScripts/Field/Stage.h"
#include "Game/GameScripts/Hud/Ready.h"
#include "Game/GameScripts/NotePool.h"
#include "Game/GameScripts/tMusicPlayerGame.h"
#include "Game/Rules/SpawnWindow.h"

namespace olvex {

/// Runs one song: reads the chart, starts the music, spawns the notes ahead of the clock and ends the play.
class tGameManager : public Component {
 public:
  struct Refs {
    tMusicPlayerGame& musicPlayerGame;
    NotePool& notePool;
    TimingJudge& timingJudge;
    LaneManager& lanes;
    Stage& stage;
    PlayHud& hud;
    Ready& ready;
    Object& autoCaption;
    Object& gameOverCover;
    tFade& fade;
  };

  /// What the glitch letters "r", "w", "x" and "y" do.
  using GlitchTable = std::array<Glitch, 4>;
  static constexpr GlitchTable kGlitches = {
      {{0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.2f}, {0.4f, 1, 1, 0.4f}}};

  /// Lane units a second.
  static inline float noteSpeed = 9;

  explicit tGameManager(Refs refs);

  const Refs& Parts() const { return refs_; }
  const ChartPlan& Chart() const { return chart_; }
  /// The player has quit: the music stops and nothing is recorded.
  void StopPlay();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  virtual void SongPlay();

  // The steps of `Start` and `Update`, for a manager that orders them differently.
  void InitializeGame();
  void UpdateReadyCaption();
  void NoteGenerate();
  void ApplyGlitches(const GlitchTable& table);
  /// When the audio cannot be played or the chart is empty: says so and goes back. True if the play is over.
  bool LeaveIfUnplayable();

 private:
  void SongEnd();
  Task<> GameOver();
  Task<> ReportUnplayable();
  void MoveNextScene(bool courseGoesOn);

  Refs refs_;
  ChartPlan chart_;
  SpawnWindow window_;
  std::size_t nextNote_ = 0;
  std::size_t glitchCount_ = 0;
  int phase_ = 0;
  float timer_ = 0;
  /// The outcome is settled.
  bool endTrigger_ = false;
  /// The next scene is chosen.
  bool isLeaving_ = false;
};

/// Builds all of a play scene but its manager, for the hand-off's song.
tGameManager::Refs BuildPlayField(Scene& scene);
/// Adds the quit and retry buttons.
void AddPlayButtons(Scene& scene, tGameManager& manager);

void BuildGameScene(Scene& scene);

}  // namespace olvex
