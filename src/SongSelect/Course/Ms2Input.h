#pragma once

#include "Common/Ui/Modal.h"
#include "SongSelect/Course/MedleySelectManager.h"

namespace olvex {

/// The course select's settings panel, which stands between choosing a course and playing it, and its ranking button.
class Ms2Input : public Component {
 public:
  struct Refs {
    MedleySelectManager& songSelectMgr;
    ui::Modal& setting;
    Text& settingSongName;
    Object& songSetting;
    CourseJackets settingJackets;
    Object& randomLifeSetting;
    Text& speedText;
    Text& blueBoxTxt;
  };

  explicit Ms2Input(Refs refs) : refs_(std::move(refs)) {}

  /// Does nothing for a random medley that is locked.
  void SettingOpen();
  void SettingClose() { refs_.setting.Close(); }
  void PlayButton() { refs_.songSelectMgr.StartTask(refs_.songSelectMgr.SongStart()); }
  void SpeedUpButton() { StepSpeed(true); }
  void SpeedDownButton() { StepSpeed(false); }
  void RankingOpen();

 private:
  void StepSpeed(bool up);

  Refs refs_;
};

using DANSelectInput = Ms2Input;

}  // namespace olvex
