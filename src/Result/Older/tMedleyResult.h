#pragma once

#include "Common/System/SceneChangeCamera.h"
#include "Result/Older/OlderResult.h"

namespace olvex {

/// The older medley result. It shows the course and grants its titles, but neither saves nor reveals the score.
class tMedleyResult final : public OlderResult {
 public:
  struct Widgets {
    Text& fastTxt;
    Text& lateTxt;
    SceneChangeCamera& sceneChangeCamera;
  };

  tMedleyResult(Refs refs, Widgets widgets) : OlderResult(refs), widgets_(widgets) {}

  void MedleySelectBack() const;

 private:
  bool HasPlay() const override { return Played::Playmode == PlayModes::Medley; }
  std::string ShareText() const override;
  void Begin() override;

  Widgets widgets_;
};

}  // namespace olvex
