#pragma once

#include "Account/MyPage/tMyPage.h"
#include "SongSelect/ChartCard.h"
#include "SongSelect/PreviewLoop.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The special song's challenge: surviving its gauge on Insanity unlocks that chart.
class DromelPlay : public SongSelectBase {
 public:
  struct Refs {
    tMusicPlayer& musicPlayer;
    ChartCard card;
    Text& levelText;
    Text& gaugeInfo;
    Text& speedText;
    Text& songOffsetText;
    Object& judgeAdCg;
    Object& mirrorCg;
    /// Stays until the challenge has been opened.
    Object& releaseBlocker;
    tMyPage& myPage;
    tFade& fade;
  };

  explicit DromelPlay(Refs refs) : refs_(refs) {}

  void BackSongSelect();
  Task<> SongStart();
  void SpeedUpButton() { StepSpeed(true); }
  void SpeedDownButton() { StepSpeed(false); }
  void SongOffsetUpButton() { StepOffset(true); }
  void SongOffsetDownButton() { StepOffset(false); }
  /// `PlayOptions::kExJudge` or `PlayOptions::kMirror`.
  void ModChange(std::string_view modname);

 private:
  void Start() override;
  void Update() override;
  void StepSpeed(bool up);
  void StepOffset(bool up);
  void ShowSettings();

  Refs refs_;
  PreviewLoop preview_{refs_.musicPlayer, 19};
  ChartChoice chart_;
  int cosmaraGaugeLevel_ = 0;
};

void BuildDromelPlayScene(Scene& scene);

}  // namespace olvex
