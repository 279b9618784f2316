#pragma once

#include "Common/Image/DifficultyAppearance.h"
#include "Common/Ui/tScrollText.h"

namespace olvex {

/// A chart as a start window presents it: the jacket in a frame of the difficulty's colour, the difficulty and level,
/// the title and a line under it.
struct ChartCard {
  /// The card is as tall as its jacket and 190 more. Without a height the jacket is shown whole.
  ChartCard(Object& parent, Vec2 topLeft, float width, std::optional<float> jacketHeight = {});

  struct Content {
    std::string jacket;
    DifficultyAppearance appearance;
    /// Rich text. A level fills the hexagon; a chart's name stands in its place.
    std::string level;
    bool isNamed = false;
    std::string_view title;
    std::string_view byline;
  };

  void Show(const Content& content) const;

  Object& root;
  Shape& jacketBack;
  Image& jacket;
  Text& difficulty;
  ui::Badge level;
  Text& chartName;
  tScrollText& title;
  Text& byline;
};

}  // namespace olvex
