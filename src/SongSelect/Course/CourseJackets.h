#pragma once

#include "Common/Ui/Widgets.h"
#include "SongSelect/Course/CourseItemData.h"

namespace olvex {

/// A course's jackets side by side, each framed in its difficulty's colour.
class CourseJackets {
 public:
  CourseJackets(Object& parent, Rect rect);

  void Show(const std::vector<CourseItemData::Song>& songs) const;

 private:
  Object& root_;
  std::vector<std::pair<Shape*, Image*>> slots_;
};

}  // namespace olvex
