#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace olvex::content {

/// An SVG document and the resource path of the picture that it draws.
struct Picture {
  std::string path;
  std::string svg;
};

/// Draws each empty element marked `data-repeat="N STEP"` N times, every copy moved from the one
/// before by the transform STEP.
std::string ExpandRepeats(std::string_view svg);

/// One picture for each row of a CSV table. Its first column is the picture's path, and `{name}` in
/// `svg` stands for the cell of the column so named.
std::vector<Picture> ExpandVariants(std::string_view svg, std::string_view table);

/// The numbered frames of a picture marked `data-frames="N"`, or else the picture itself. In a frame,
/// `{FRAME:VALUE FRAME:VALUE ...}` stands for the number that moves in straight lines through those keys.
std::vector<Picture> ExpandFrames(const Picture& picture);

}  // namespace olvex::content
