/*
 * Declares the handles to the song select's windows. The structs hold references and pointers to
 * objects in the scene and own none of them, so they must not be used after those objects are
 * gone.
 */
#pragma once

#include "Account/PopUpMenu/tPopUpMenu.h"
#include "SongSelect/FreePlay/tSongSelectInput.h"

/// The layout of the song select's windows. Their buttons are bound by the scene.
namespace olvex::SongSelectWindows {

struct Settings {
  explicit Settings(Object& parent);

  ui::Modal& window;
  // Members are initialised in the order declared, and the summary needs the value texts of both
  // steppers, so these stay above it.
  ui::StepperRow speed;
  ui::StepperRow offset;
  ChartSummary summary;
  Button& boost;
  Text& boostTxt;
  Text& blueBox;

  Object& playOptions;
  Button& gauge;
  Object& hardIcon;
  Object& exhardIcon;
  Button& exJudge;
  Button& mirror;
  Button& autoPlay;

  Object& exTrack;
  ui::StepperRow exGauge;
  Shape& hpBefore;
  Shape& hpAfter;
  Button& play;
};

struct FolderInfo {
  explicit FolderInfo(Object& parent);

  ui::Modal& window;
  std::array<Text*, 8> counts{};
  Text& average;
};

struct Sort {
  explicit Sort(Object& parent);

  ui::Modal& window;
  std::array<Object*, tSongSelectInput::kSortOrders> radios{};
};

SongSelectSettingWindow& AddSummary(Object& parent, tSongSelectManager& manager, tSongSelectInput& input);
MyPage& AddMyPage(Object& parent, tPopUpMenu& menu);

}  // namespace olvex::SongSelectWindows
