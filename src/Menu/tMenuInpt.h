/*
 * Gathers the menu's tap handlers in one component, public so that the scene builder can bind
 * buttons to them. Plain ones go inline to SceneChange, LeaveInSilence or OpenCourses, and all
 * scene changes made through these share the page's fade.
 */
#pragma once

#include "Common/HandOff/MedleySelection.h"
#include "Common/System/SceneName.h"
#include "Common/System/tFade.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// What the menu's buttons do. A guest gets a notice before some of them.
class tMenuInpt : public Component {
 public:
  struct Refs {
    // References, so these objects have to exist before the component and outlive it.
    tFade& fade;
    ui::Modal& loginWarningObj;
    ui::Modal& guestObj;
    ui::Modal& guestAprilObj;
    Animator& onlineButton;
    Animator& medleyButton;
  };

  explicit tMenuInpt(Refs refs) : refs_(refs) {}

  /// The next touch, wherever it lands, answers that notice.
  bool warningFlg = false;
  // Raised from outside, by the timer on the guest notice.
  bool guestFlg = false;
  bool guestAprilFlg = false;

  void SongSlectButton();
  void OnGestPlayButton() { LeaveInSilence(SceneName::SongSelect); }
  void VSSelectButton();
  void EventButton() { SceneChange(SceneName::Event); }
  // Both course buttons open the same scene; the family name is what tells them apart.
  void MedleyButton() { OpenCourses("DAN"); }
  void DanButton() { OpenCourses(MedleySelection::kNewDan); }
  void ShopButton() { SceneChange(SceneName::Shop); }
  void AprilFoolButton();
  void AprilFoolGuestButton() { LeaveInSilence(SceneName::DromelPlay); }
  void OnlineButton() { SceneChange(SceneName::MultiPlayWaitingRoom); }
  void IconButton() { SceneChange(SceneName::IconSelect); }
  void LbChallengeButton() { SceneChange(SceneName::LbJudgeChallenge); }
  void PelmoraButton() { SceneChange(SceneName::Pelmora); }
  void NewsButton();
  void OnlinePopButton() { refs_.onlineButton.SetTrigger("Open"); }
  void MedleyPopButton() { refs_.medleyButton.SetTrigger("Open"); }
  void ContactTap();
  void SceneChange(const char* sceneName) { refs_.fade.SceneChange(sceneName); }

 private:
  void Start() override;
  void Update() override;
  // Stops the menu music before the fade starts.
  void LeaveInSilence(const char* sceneName);
  void OpenCourses(const char* family);

  Refs refs_;
};

}  // namespace olvex
