#pragma once

#include "Common/HandOff/MedleySelection.h"
#include "Common/Ui/Page.h"
#include "SongSelect/Course/CourseCell.h"
#include "SongSelect/Course/CourseDetails.h"
#include "SongSelect/Course/MedleyGeneCell.h"
#include "SongSelect/SongSelectBase.h"

namespace olvex {

/// The course select: it opens the chosen folder, keeps the options and starts the chosen course.
class MedleySelectManager : public SongSelectBase, public MedleySelection {
 public:
  struct Refs {
    tFade& fade;
    ui::Backdrop backspr;
    MedleyGeneScrollView& folders;
    Ms2ScrollView& courses;
    Object& emptyNote;
    CourseDetails details;
    Button& startButton;
    Object& judgeAdCg;
    Object& mirrorCg;
    Text& lifeText;
    TitlePlate randomAchieve;
  };

  static constexpr std::array randomLife{1, 10, 25, 50, 100, 200, 300, 400, 500, 999};

  explicit MedleySelectManager(Refs refs) : refs_(std::move(refs)) {}

  float setSpeed = 5;

  /// Null while the list is empty.
  const CourseItemData* SelectedCourse() const { return refs_.courses.GetSelectedItemData(); }

  /// Opens a file of medleys or, with `isLife`, the courses of DAN grade `count`.
  void SortChange(std::string_view filename, bool isLife, int count);
  void SortChangeRandom();
  /// `PlayOptions::kExJudge` or `PlayOptions::kMirror`.
  void ModChange(std::string_view modname);
  /// Steps a random medley's life, and previews the title that it would earn.
  void LifeLevelChange(int value);
  void AchieveUpdate(std::string_view achieveID);
  Task<> SongStart();
  void ChangeScene();

 private:
  void Start() override;
  void OpenFolder(const MedleyGeneItemData& folder);
  template <class Course>
  void List(const std::vector<Course>& courses);
  void ShowSelection();
  void ShowOptions();
  Task<bool> Prepare(CourseItemData course);

  Refs refs_;
  int lifeLevel_ = 4;
};

void BuildMedleySelectScene(Scene& scene);

}  // namespace olvex
