#pragma once

#include "Eight/Play/EightGameManager.h"

namespace olvex {

/// The things around the field that stay out of sight until their anomaly comes.
struct IhenProps {
  Image& backGorundIhen;
  Image& backGorundTorrentel;
  Image& homeIllustya;
  Object& debugWindow;
  Text& debugLine;
  /// Its `position` is measured upwards.
  Object& yukkuri;
  Text& yukkuriText;
  Animator& selvikAnim;
};

/// Builds them over the scene's backdrop.
IhenProps AddIhenProps(Scene& scene);

/// Stages the current anomaly on everything but the notes and the judge's feedback.
class EightIhenManager : public Component {
 public:
  struct Refs {
    const EightGameManager& eightGameManager;
    EightClickSounds& clickSounds;
    std::array<Object*, kEightLanes> lane;
    std::array<KeyBeam*, kEightLanes> keyBeam;
    Object& retryImage;
    Text& ihenMakimodosiText;
    IhenProps props;
  };

  explicit EightIhenManager(Refs refs);

 private:
  void Update() override;
  void IhenReset();
  void IhenSet();
  void SetBeamHeight(float height);
  void TapPhantom();
  void FollowGauge(float left);
  void Comment(float left);
  void MoveLanes(float left);

  Refs refs_;
  int prevIhen_ = Ihen::None;
  float timer_ = 0;
  bool isComplete_ = false;
};

}  // namespace olvex
