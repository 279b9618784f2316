#pragma once

#include <array>

#include "Game/GameScripts/Hud/HealthGauge.h"
#include "Game/GameScripts/Hud/JudgeTxt.h"
#include "Game/GameScripts/Hud/TextChange.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// Everything that a play tells the player, placed as the lane settings ask.
class PlayHud : public Component {
 public:
  struct Refs {
    Object& scoreObj;
    Object& comboObj;
    Object& judgeObj;
    Object& flObjA;
    Object& flObjB;
    Text& scoreTxt;
    TextChange& comboTxt;
    JudgeTxt& judgeTxt;
    /// The one label of layout A, then the two of layout B.
    std::array<JudgeTxt*, 3> flTxt;
    /// By gauge skin: edge, bar, circle. The edge gauge stands in the world, and its two children are its halves.
    std::array<HealthGauge*, 3> gauges;
    Object& fullCombo;
    Object& allJust;
  };

  explicit PlayHud(Refs refs);

  /// Reads the HUD's settings again.
  void ApplySettings();
  /// Shows one of everything, to stay, for the lane settings.
  void ShowSamples();

  void ShowScore(std::string_view score) const { refs_.scoreTxt.SetText(score); }
  /// The number takes the colour of the worst grade so far.
  void ShowCombo(int combo, Judge judge) const;
  void ShowJudge(Judge judge) const { refs_.judgeTxt.ChangeTxt(judge); }
  /// Fast and late show only if the player wants them.
  void ShowMark(TimingMark mark) const;
  void HideMark() const;
  void Celebrate(bool isAllJust) const { (isAllJust ? refs_.allJust : refs_.fullCombo).SetActive(true); }
  void ShowGauge(bool shown) const;

  /// The gauge in the chosen skin.
  HealthGauge& Health() const { return *health_; }

 private:
  void PlaceGauges();

  Refs refs_;
  HealthGauge* health_ = nullptr;
  bool showsTiming_ = false;
};

/// Builds the canvas object "PlayHud", and the edge gauge in the world.
PlayHud& AddPlayHud(Scene& scene);

}  // namespace olvex
