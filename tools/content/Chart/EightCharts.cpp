/*
 * Turns hand-written bars into the note rows of the Eight mode. A bar is a string of cells spread
 * evenly over its steps, each a rest or one or more lanes from 0 to 3. Loops are written once and
 * followed by their mirror image, while special charts are used as written.
 */
#include "Chart/EightCharts.h"

#include <fmt/format.h>

#include "Score/Notation.h"
#include "Score/Toml.h"

namespace olvex::content {
namespace {

constexpr int kLoopBars = 2;
constexpr int kPhaseBars = 8;

std::string Rows(TomlView chart, int bars, int firstBar = 0, bool mirrored = false) {
  if (std::ssize(Elements(chart)) != bars) throw std::runtime_error(fmt::format("a chart must have {} bars", bars));
  std::string text;
  int step = firstBar * kBar;
  for (const auto bar : Elements(chart)) {
    const auto written = bar.value_or(std::string());
    const auto cells = Words(written);
    // The number of cells must divide the bar, so that steps stay whole, and mirroring relies on
    // the digits being 0 to 3.
    if (cells.empty() || kBar % cells.size() != 0 || written.find_first_not_of("0123. ") != std::string::npos) {
      throw std::runtime_error("not a bar: " + written);
    }
    for (auto cell : cells) {
      if (cell != ".") {
        // Swaps 0 with 3 and 1 with 2, so "12" becomes "21".
        for (auto& lane : cell) lane = mirrored ? static_cast<char>('0' + '3' - lane) : lane;
        text += fmt::format("{},{},n,n\n", step, cell);
      }
      step += kBar / static_cast<int>(cells.size());
    }
  }
  return text;
}

}  // namespace

std::map<std::string, std::string> ReadEightCharts(const std::filesystem::path& file) {
  const auto document = ReadToml(file);
  std::map<std::string, std::string> charts;
  for (const auto* set : {"Normal", "Master"}) {
    int number = 0;
    for (const auto loop : Elements(document[set])) {
      // The mirrored copy starts at bar 2, which makes four bars of a two-bar loop.
      charts[fmt::format("{}/Note{}", set, number++)] = Rows(loop, kLoopBars) + Rows(loop, kLoopBars, kLoopBars, true);
    }
  }
  for (const auto* name : {"NoteKabe", "NoteMozi", "NoteThear"}) {
    charts[name] = Rows(document["special"][name], kPhaseBars);
  }
  return charts;
}

}  // namespace olvex::content
