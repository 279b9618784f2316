#pragma once

#include "Account/Profile/ProfileParts.h"
#include "Platform/Controls/ScrollView.h"
#include "SongSelect/Course/CourseJackets.h"

namespace olvex {

/// One course: its songs, its rules, the player's best and what it awards.
class CourseCell final : public ListCell<CourseItemData> {
 public:
  static constexpr Vec2 kSize{940, 250};

  CourseCell();

  void UpdateContent(const CourseItemData& item) override;
  /// Offers to wear the emblem of a cleared DAN course, or to take it off.
  void EmblemUpdate();

 private:
  void ShowRules(const CourseItemData& item);
  void ShowRecord(const CourseItemData& item);
  void ShowAward(const CourseItemData& item);

  Shape& backGround_;
  Shape& band_;
  tScrollText& medlayName_;
  CourseJackets jackets_;
  Text& rules_;
  Text& costTxt_;
  Text& scoreTxt_;
  Text& statusTxt_;
  Image& rank_;
  Image& medal_;
  Image& icon_;
  DanEmblem emblem_;
  Button& emblemUpdateButton_;
  Object& lockObj_;
  int difficult_ = 0;
};

using Ms2Cell = CourseCell;
using DANSelectCell = CourseCell;
using Ms2ScrollView = ScrollView<CourseItemData>;
using DANSelectScrollView = Ms2ScrollView;

}  // namespace olvex
