#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Common/System/tFade.h"
#include "Eight/Play/EightMusicPlayer.h"
#include "Eight/Play/EightNotePool.h"
#include "Eight/Rules/IhenDraw.h"
#include "Eight/Rules/PhaseTiming.h"
#include "Game/GameScripts/Hud/Ready.h"

namespace olvex {

/// The conductor of "Eight": cuts the track into phases, judges the player's call on each, and rewinds.
class EightGameManager : public Component {
 public:
  static constexpr int IHENDAMAGE = 70;
  /// World units a second.
  static constexpr float noteSpeed = 6;

  /// A number of `kGameLevels`, which the select screen chooses.
  static inline int gameLevel = 0;
  /// The anomaly of the current phase.
  static inline int ihen = Ihen::None;
  /// New notes go to the judge's buffer B while this is true.
  static inline bool isPhaseA = false;

  static bool IsExtra() { return gameLevel == GameLevel::kExtra; }

  struct Refs {
    EightMusicPlayer& musicPlayerGame;
    EightClickSounds& clickSounds;
    EightNotePool& notePool;
    EightTimingJudge& timingJudge;
    EightLifeBar& eightLifeBar;
    Graphic& phaseGauge;
    TextChange& phaseText;
    Ready& ready;
    Object& retryBlock;
    Animator& infoWindowAnimator;
    Animator& damageFlame;
    Text& infoTextMain;
    Text& infoTextSub;
    Text& eightDebug;
    Object& anomaryCompObj;
    Object& gameoverCover;
    tFade& fade;
  };

  /// How a phase was judged. It owns no text, so that a verdict allocates nothing.
  struct PhaseRow {
    int ihenId = 0;
    int ihenOrder = 0;
    std::string_view ihenName;
    int ihenLevel = 0;
    bool isClear = false;
  };

  explicit EightGameManager(Refs refs);

  /// The anomaly of the next phase, from the moment it is chosen; it tags the notes being spawned.
  int nextIhen = Ihen::None;

  /// The rewind button: the player calls an anomaly.
  void Restart();

  /// The share of the phase gauge still to fill; 1 again once it is full.
  float phaseTime() const { return phaseTime_; }
  /// One row for each phase judged so far.
  const std::vector<PhaseRow>& cEightInfoResult() const { return cEightInfoResult_; }
  const Refs& Parts() const { return refs_; }

 private:
  enum class PhaseSituation { In, Out };

  /// What the info window is about to say.
  struct InfoText {
    double due = 0;
    std::string_view main;
    std::string_view sub;
    /// Quoted above `sub`.
    std::optional<std::string_view> ihenName;
  };

  void Start() override;
  void Update() override;
  Task<> ShowReady();
  void NoteGenerate();
  void PhaseUpdate();
  void CloseCall(int phase);
  void ChangePhase(int phase);
  void ShowPhaseCount();
  void ShowDebugLine();
  void RewindOneSecondBeforeCurrentPhaseStart();
  bool CanRewind() const;
  void Clear();
  void Death();
  Task<> MoveNextScene(bool isGameClear);

  // In EightPhaseResults.cpp.
  void InitializeIhen();
  void PhaseResultCheck();
  void PhaseResultCheckExtra();
  void PlayedThrough();
  void FalseAlarm();
  void MissedIhen();
  void FoundIhen();
  void PassPhase();
  void Punish();
  void DelayedInfoTextChange(std::string_view mainText, std::string_view subTextA,
                             std::optional<std::string_view> ihenName = {});
  void ShowInfoText();
  std::vector<EightInfo> ResultRows() const;

  Refs refs_;
  const EightInfoManager& eightInfoManager_;
  EightCharts charts_;
  IhenDraw draw_;
  const int TOTALPHASE = IsExtra() ? 9 : 15;

  std::vector<PhaseRow> cEightInfoResult_;
  std::optional<InfoText> infoText_;
  PhaseSituation situlation_ = PhaseSituation::In;
  /// The clock time to which the chart times of the next phase to spawn are added.
  float nextInsTiming_ = PhaseTiming::kFirstNote - 0.0001f;
  float phaseTime_ = 1;
  int backIhen_ = Ihen::None;
  int phaseIndex_ = 0;
  /// The phase in which the last call was closed.
  int closedPhase_ = -1;
  int clearPhase_ = 0;
  bool isRewind_ = false;
  bool isClear_ = false;
  bool isEnding_ = false;
};

}  // namespace olvex
