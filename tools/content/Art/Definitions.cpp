/*
 * Keeps named elements as text in one map and splices the needed ones into a picture. Complete
 * follows references from element to element, and Find takes each from the map or builds a
 * gradient from its id. Everything must be added before a picture that refers to it is completed.
 */
#include "Art/Definitions.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "Art/Text.h"

namespace olvex::content {
namespace {

constexpr std::string_view kId = " id=\"";

/// The id is a direction (vertical, horizontal, diagonal, radial) and then evenly spaced colours.
std::optional<std::string> SpelledGradient(std::string_view id) {
  // A linear gradient runs from left to right by default, so `h` needs no attributes; `v` and `d`
  // move its end point.
  static const std::map<std::string_view, std::string_view> kDirections{
      {"v", R"(x2="0" y2="1")"}, {"h", ""}, {"d", R"(y2="1")"}, {"r", ""}};
  const auto words = Split(id, '-');
  // At least two colours are required, which also keeps the divisor below from being zero.
  if (words.size() < 3 || !kDirections.contains(words[0])) return std::nullopt;

  std::string stops;
  for (std::size_t colour = 1; colour < words.size(); ++colour) {
    // Three colours give the offsets 0/2, 1/2 and 2/2.
    const double offset = static_cast<double>(colour - 1) / static_cast<double>(words.size() - 2);
    stops += fmt::format(R"(<stop offset="{:.3}" stop-color="#{}"/>)", offset, words[colour]);
  }
  return fmt::format(R"(<{0}Gradient id="{1}" {2}>{3}</{0}Gradient>)", words[0] == "r" ? "radial" : "linear", id,
                     kDirections.at(words[0]), stops);
}

void AppendReferences(std::string_view svg, std::vector<std::string>& ids) {
  for (const auto& [before, after] : {std::pair{"href=\"#", "\""}, std::pair{"url(#", ")"}}) {
    for (auto at = svg.find(before); at != std::string_view::npos; at = svg.find(before, at + 1)) {
      ids.emplace_back(Between(svg.substr(at), before, after));
    }
  }
}

}  // namespace

void Definitions::AddLibrary(std::string_view svg) {
  std::string* element = nullptr;
  for (const auto line : Split(svg, '\n')) {
    if (line == "</svg>") break;
    // An indented line with an id does not start with `<`, so it stays part of the current
    // element. Lines before the first element, such as a root without an id, are dropped.
    if (line.starts_with('<') && line.find(kId) != std::string_view::npos) element = &Declare(Between(line, kId, "\""));
    if (element) element->append(line) += '\n';
  }
}

void Definitions::AddPicture(const Picture& picture) {
  constexpr std::string_view kRoot = "<svg";
  if (!picture.svg.starts_with(kRoot)) throw std::runtime_error("a picture starts with <svg");
  // The picture becomes a nested <svg> with its path as the id, which is how other pictures refer
  // to it.
  Declare(picture.path) = fmt::format("<svg id=\"{}\"{}", picture.path, picture.svg.substr(kRoot.size()));
}

std::string Definitions::Complete(std::string_view svg) const {
  std::string document(svg.substr(0, svg.rfind("</svg>")));
  document += "<defs>";
  std::vector<std::string> wanted;
  AppendReferences(svg, wanted);
  while (!wanted.empty()) {
    const auto id = std::move(wanted.back());
    wanted.pop_back();
    // Skips an id that the picture defines itself or that an earlier turn added. This also ends
    // cycles: if two elements refer to each other, each is added once.
    if (document.find(fmt::format("{}{}\"", kId, id)) != std::string::npos) continue;
    const auto element = Find(id);
    AppendReferences(element, wanted);
    document += element;
  }
  return document + "</defs></svg>";
}

std::string& Definitions::Declare(std::string_view id) {
  const auto [element, isNew] = elements_.try_emplace(std::string(id));
  if (!isNew) throw std::runtime_error(fmt::format("#{} is defined twice", id));
  return element->second;
}

std::string Definitions::Find(std::string_view id) const {
  // The map is asked first, so a declared element wins over a gradient with the same id.
  if (const auto element = elements_.find(id); element != elements_.end()) return element->second;
  if (auto gradient = SpelledGradient(id)) return *std::move(gradient);
  throw std::runtime_error(fmt::format("#{} is defined nowhere", id));
}

}  // namespace olvex::content
