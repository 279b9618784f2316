#pragma once

#include "Common/Ui/tScrollText.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

/// A folder of the course select.
struct MedleyGeneItemData {
  std::string Title;
  /// A course file, or a DAN grade.
  std::string FileName;
  bool IsLife = false;
  /// What its courses award: "icon", "song", "achievement" or "emblem".
  std::string UnlockId;
  /// Month and day, as four digits.
  std::string TimeLimit;
};

/// The folders of a course family: `MedleySelection::kNewDan`, "DAN" or the name of a medley event.
std::vector<MedleyGeneItemData> CourseFolders(std::string_view medleyName);

class MedleyGeneCell final : public ListCell<MedleyGeneItemData> {
 public:
  static constexpr Vec2 kSize{360, 100};

  MedleyGeneCell();

  void UpdateContent(const MedleyGeneItemData& item) override;

 private:
  tScrollText& title_;
  Image& unlockIconSprite_;
  Text& limitTxt_;
};

using MedleyGeneScrollView = ScrollView<MedleyGeneItemData>;

}  // namespace olvex
