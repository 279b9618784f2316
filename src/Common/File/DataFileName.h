#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace olvex {

/// Audio, jacket, banner, notes, lane positions and widths, the same for dummy lanes, and tempo changes.
enum class DataFileType { SG, JA, BA, NT, NP, NW, DP, DW, BP };

/// The parts of a name such as "NT004D0012.zv".
struct DataFileName {
  DataFileType type = DataFileType::SG;
  /// The number of a picture, or the character code of the first letter of a chart's name; otherwise 0.
  int variant = 0;
  int songId = 0;

  /// `difficulty` is the name of a difficulty or of a chart-lab chart.
  static DataFileName OfChart(DataFileType layer, int songId, std::string_view difficulty);
  /// Nothing for any other text, and for one that could lead out of a folder or change an address.
  static std::optional<DataFileName> AnalysisSongDataFileName(std::string_view name);

  std::string Text() const;
};

}  // namespace olvex
