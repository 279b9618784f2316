/*
 * Rewrites drawings as plain text, without parsing the XML, so the marks must be spelled exactly
 * as searched for. ExpandVariants and ExpandFrames make several pictures from one drawing by
 * giving FillBraces different lookups, a table cell or a number between keys. ExpandRepeats turns
 * one element into nested copies.
 */
#include "Art/Expansion.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "Art/Text.h"

namespace olvex::content {
namespace {

constexpr std::string_view kRepeat = " data-repeat=\"";

// `lookup` gets the text between the braces, and its result is not searched for braces again. The
// 2 added to the length skips the braces themselves.
template <class Lookup>
std::string FillBraces(std::string_view text, Lookup lookup) {
  std::string filled;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const auto inside = Between(text, "{", "}");
    filled.append(text.substr(0, open)).append(lookup(inside));
    text.remove_prefix(open + inside.size() + 2);
  }
  return filled.append(text);
}

// With the keys `0:0 10:5`, frame 4 lies 4/10 of the way and gives 2. Before the first key and
// after the last, the nearest value holds. Keys must be in rising order of frames.
double Tween(std::string_view keys, int frame) {
  std::istringstream stream{std::string(keys)};
  double fromFrame = 0;
  double from = 0;
  char colon = 0;
  if (!(stream >> fromFrame >> colon >> from) || colon != ':') {
    throw std::runtime_error(fmt::format("{{{}}} is not a list of keys", keys));
  }
  double toFrame = 0;
  double to = 0;
  while (frame > fromFrame && stream >> toFrame >> colon >> to) {
    // Here `fromFrame` < `frame` < `toFrame`, so the divisor is above zero.
    if (frame < toFrame) return std::lerp(from, to, (frame - fromFrame) / (toFrame - fromFrame));
    fromFrame = toFrame;
    from = to;
  }
  return from;
}

// The rule is a count and then a transform. `3 rotate(120)` wraps the copies so far in a group
// twice, so the three copies stand at 0, 120 and 240 degrees. A count below 2 leaves the element
// as it is.
std::string Repeated(std::string_view element, std::string_view rule) {
  std::size_t digits = 0;
  const int count = std::stoi(std::string(rule), &digits);
  std::string copies(element);
  for (int copy = 1; copy < count; ++copy) {
    copies = fmt::format("{}<g transform=\"{}\">{}</g>", element, rule.substr(digits), copies);
  }
  return copies;
}

}  // namespace

std::string ExpandRepeats(std::string_view svg) {
  std::string expanded;
  for (auto mark = svg.find(kRepeat); mark != std::string_view::npos; mark = svg.find(kRepeat)) {
    const auto open = svg.rfind('<', mark);
    const auto close = svg.find('>', mark);
    if (open == std::string_view::npos || close == std::string_view::npos || svg[close - 1] != '/') {
      throw std::runtime_error("only an empty element can be repeated");
    }
    expanded += svg.substr(0, open);
    // The copies keep their repeat attribute, but the search goes on behind the element and does
    // not see them. Expanding the same text twice would therefore repeat them again.
    expanded += Repeated(svg.substr(open, close + 1 - open), Between(svg, kRepeat, "\""));
    svg.remove_prefix(close + 1);
  }
  return expanded.append(svg);
}

std::vector<Picture> ExpandVariants(std::string_view svg, std::string_view table) {
  const auto lines = Split(table, '\n');
  const auto columns = Split(lines.at(0), ',');
  std::vector<Picture> pictures;
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const auto cells = Split(lines[row], ',');
    if (cells.size() != columns.size()) throw std::runtime_error(fmt::format("row {} does not fit the header", row));
    const auto cellOf = [&](std::string_view name) {
      const auto column = std::find(columns.begin(), columns.end(), name);
      if (column == columns.end()) throw std::runtime_error(fmt::format("the table has no column \"{}\"", name));
      return cells[column - columns.begin()];
    };
    // The first column gives the picture's path whatever its header says, and braces can still use
    // it by that name.
    pictures.push_back({std::string(cells[0]), FillBraces(svg, cellOf)});
  }
  return pictures;
}

std::vector<Picture> ExpandFrames(const Picture& picture) {
  constexpr std::string_view kFrames = " data-frames=\"";
  // A drawing without frames comes back untouched, with any braces still in it.
  if (picture.svg.find(kFrames) == std::string::npos) return {picture};

  const int count = std::stoi(std::string(Between(picture.svg, kFrames, "\"")));
  std::vector<Picture> frames;
  for (int frame = 0; frame < count; ++frame) {
    const auto valueOf = [frame](std::string_view keys) { return fmt::format("{:.4g}", Tween(keys, frame)); };
    // With 12 frames, the picture `Spark` becomes `Spark/000` to `Spark/011`.
    frames.push_back({fmt::format("{}/{:03}", picture.path, frame), FillBraces(picture.svg, valueOf)});
  }
  return frames;
}

}  // namespace olvex::content
