/*
 * Holds the outcome of the latest play in one shared object, from which it is read back by part.
 * Each `SetParameter` first empties everything, then stores the common part and the play mode and,
 * in the template form, one mode part. A getter for a mode that was not played therefore returns
 * defaults, not values from an earlier play.
 */
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "Common/HandOff/RhythmResult.h"
#include "Common/System/Difficulty.h"
#include "Common/System/PlayModes.h"

namespace olvex {

/// What a play tells its result screen: a common part and the part of its mode. The other parts are empty.
class ResultParameter {
 public:
  struct CommonParameter {
    RhythmResult cResultData;
    /// The id of the song, the course or the chart-lab chart.
    int songId = 0;
    std::string displaySongName;
    Difficulty eDiff = Difficulty::Normal;
    /// The chart's flag words.
    std::string diffId;
    int diffLevel = 0;
    int gaugeLevel = 0;
  };
  struct RegularParameter {
    std::string bossId;
    bool isBoost = false;
  };
  struct ExTrackParameter {
    std::string missionId;
    int missionDamage = 0;
  };
  struct ChartLabParameter {
    std::string chartDiff;
  };
  struct MedleyParameter {
    struct MedleyData {
      int songId = 0;
      std::string songName;
      Difficulty eDiff = Difficulty::Normal;
      std::string diffId;
    };
    // By song index; slots past the end of a course keep their defaults.
    std::array<MedleyData, kMaxCourseSongs> cMedleyData;
  };
  struct EventParameter {
    int eventId = 0;
  };

  static ResultParameter& Instance() {
    static ResultParameter instance;
    return instance;
  }

  // The argument is taken by value, so even a copy of the held common part survives the clearing.
  void SetParameter(CommonParameter cCommonParam, PlayModes playmode) {
    ClearParameter();
    common_ = std::move(cCommonParam);
    playmode_ = playmode;
  }
  template <class ModePart>
  void SetParameter(CommonParameter cCommonParam, ModePart cParam, PlayModes playmode) {
    // Has to come first, since it clears the mode parts too.
    SetParameter(std::move(cCommonParam), playmode);
    // `std::tie` lists the members by reference and `std::get` picks the one whose type is
    // `ModePart`, so any other type fails to compile. A new mode part must be added to this list.
    std::get<ModePart&>(std::tie(regular_, exTrack_, chartLab_, medley_, event_)) = std::move(cParam);
  }
  /// Keeps the play mode.
  void ClearParameter() {
    // Saved because the assignment below would set it back to `Normal`.
    const PlayModes playmode = playmode_;
    *this = {};
    playmode_ = playmode;
  }

  PlayModes GetPlayMode() const { return playmode_; }
  // The getters return references into the shared object, so their content changes with the next
  // `SetParameter`.
  const CommonParameter& GetCommonParam() const { return common_; }
  const RegularParameter& GetRegularParameter() const { return regular_; }
  const ExTrackParameter& GetExTrackParam() const { return exTrack_; }
  const ChartLabParameter& GetChartLabParam() const { return chartLab_; }
  const MedleyParameter& GetMedleyParam() const { return medley_; }
  const EventParameter& GetEventParam() const { return event_; }

 private:
  CommonParameter common_;
  RegularParameter regular_;
  ExTrackParameter exTrack_;
  ChartLabParameter chartLab_;
  MedleyParameter medley_;
  EventParameter event_;
  PlayModes playmode_ = PlayModes::Normal;
};

}  // namespace olvex
