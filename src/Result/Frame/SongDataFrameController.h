#pragma once

#include <span>
#include <vector>

#include "Common/HandOff/ResultParameter.h"
#include "Common/Ui/tScrollText.h"

namespace olvex {

/// The strip at the top of a result that tells what was played. Each `Show` brings out the parts that it needs.
class SongDataFrameController : public Component {
 public:
  using CourseSong = ResultParameter::MedleyParameter::MedleyData;

  struct JacketData {
    Image& jacket;
    Shape& frame;
  };

  struct Refs {
    tScrollText& cSongText;
    ui::Badge diffText;
    ui::Badge levelText;
    /// Stands in the level's place for a chart-lab chart.
    ui::Badge chartName;
    JacketData song;
    /// Stands in the jacket's place for a course.
    Object& courseMark;
    std::vector<JacketData> cJacketData;
    std::vector<JacketData> cJacketData4Song;
  };

  explicit SongDataFrameController(Refs refs) : refs_(std::move(refs)) {}

  /// The frame that suits the play in `ResultParameter`.
  void ShowHandOff() const;
  void ShowSong(std::string_view title, std::string_view songName, int level, Difficulty eDiff,
                std::string_view diffId) const;
  void ShowChartLab(std::string_view title, std::string_view songName, std::string_view chartName) const;
  /// Only three or four songs have a layout.
  void ShowCourse(std::string_view title, PlayModes playmode, std::span<const CourseSong> songs) const;

 private:
  void ShowHeading(std::string_view title, std::string_view label, Color color) const;

  Refs refs_;
};

SongDataFrameController& AddSongFrame(Object& parent, Rect rect);

}  // namespace olvex
