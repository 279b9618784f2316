#pragma once

#include <string>
#include <string_view>

#include "Common/HandOff/SelectToGameDatas.h"

/// Questions about the play that the hand-off describes.
namespace olvex {

template <class... Modes>
bool IsPlayMode(Modes... modes) {
  return ((SelectToGameDatas::Playmode == modes) || ...);
}

/// A medley or a DAN course: several songs on one life.
inline bool IsCourse() { return IsPlayMode(PlayModes::Medley, PlayModes::NewDan); }

inline int CourseLength() { return IsPlayMode(PlayModes::Medley) ? 3 : SelectToGameDatas::MedleyMaxSongCount; }

inline bool HasExtraRule(std::string_view word) { return SelectToGameDatas::HasEx(word); }

/// The name that picks the chart among the song's files.
inline std::string PlayedChartName() {
  return IsPlayMode(PlayModes::ChartLab) ? SelectToGameDatas::ChartLabFilneName
                                         : std::string(Name(SelectToGameDatas::Diffculty));
}

}  // namespace olvex
