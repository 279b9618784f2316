#pragma once

#include "Common/Ui/tScrollText.h"
#include "SongSelect/Course/CourseItemData.h"

namespace olvex {

/// Names the selected course's songs, and says what each judgement costs.
class CourseDetails {
 public:
  CourseDetails(Object& parent, Rect rect);

  /// Null shows nothing.
  void Show(const CourseItemData* course) const;

 private:
  struct Row {
    Object& root;
    tScrollText& title;
    ui::Badge difficulty;
  };

  Object& root_;
  std::vector<Row> rows_;
  Object& gaugeMedley_;
  Object& lifeMedley_;
  std::vector<Text*> damage_;
};

}  // namespace olvex
