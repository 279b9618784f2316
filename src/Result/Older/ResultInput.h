#pragma once

#include "Common/System/SceneChangeCamera.h"
#include "Common/Ui/TapRay.h"
#include "Result/Older/OlderResult.h"
#include "Result/Sharing/tShare.h"

namespace olvex {

/// The controls of the older song, chart-lab and event results, and the taps on their named objects.
class ResultInput : public Component {
 public:
  struct Refs {
    OlderResult& screen;
    SceneChangeCamera& sceneChangeCamera;
    tFade& fade;
  };

  explicit ResultInput(Refs refs) : refs_(refs) {}

  void HomeButtonPush();
  void EventButtonPush();
  void RetryButtonPush();
  void Tweet() { StartTask(tShare::Tweet()); }
  void ClTweet() { StartTask(refs_.screen.Tweet()); }

 private:
  void Update() override;
  void Activate(std::string_view name);

  Refs refs_;
  TapRay taps_{0.1f};
};

}  // namespace olvex
