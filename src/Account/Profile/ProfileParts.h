#pragma once

#include "Common/InfoData/DanEmblemManager.h"
#include "Common/Ui/tScrollText.h"

// The parts of a player's identity, for every card, strip and list that shows one.
namespace olvex {

/// In the colour of its band, or from 19 up in the colours of the rainbow.
void ShowRating(Text& label, float rate);

/// In a square area, which a song's jacket overhangs at both sides.
void ShowIcon(Image& image, std::string_view iconId);

/// A title on the frame of its rank.
struct TitlePlate {
  TitlePlate(Object& parent, std::string name, Rect rect);

  /// An id that the catalogue lacks shows the default title.
  void Show(std::string_view achieveId) const;

  Image& achieveBack;
  tScrollText& title;
};

/// A DAN emblem, stacked from four pictures.
struct DanEmblem {
  DanEmblem(Object& parent, std::string name, Rect rect);

  /// As the player has earned it; 0 shows none.
  void Show(int dan) const;
  void Show(int dan, const DanEmblemStatus& status) const;

  /// Which of the seven backs a grade has.
  static std::optional<int> BandOf(int dan);

  Object& root;
  Image& emblemBack;
  Image& emblemFrame;
  Image& emblemNumber;
  Image& emblemRibbon;
};

}  // namespace olvex
