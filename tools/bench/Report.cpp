/*
 * Turns a list of measured figures into JSON or a table with verdicts, and picks percentiles from
 * samples.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace olvex::bench {
namespace {

bool IsWhole(double value) { return std::isfinite(value) && value == std::trunc(value); }

}  // namespace

std::string AsJson(const Report& report) {
  auto object = nlohmann::ordered_json::object();
  for (const auto& [key, value, budget] : report) {
    object[key] = value;
    // Replaces a whole value by an integer, so that 3 is written and not 3.0.
    if (IsWhole(value)) object[key] = static_cast<std::int64_t>(value);
  }
  return object.dump() + '\n';
}

std::string AsTable(const Report& report) {
  std::string table = fmt::format("{:<26}{:>12}{:>10}\n", "figure", "measured", "budget");
  for (const auto& [key, value, budget] : report) {
    table += fmt::format("{:<26}{:>12.{}f}", key, value, IsWhole(value) ? 0 : 3);
    // A value equal to its budget is ok. One that is not a number fails the comparison and shows
    // as OVER.
    if (budget) table += fmt::format("{:>10}  {}", *budget, value <= *budget ? "ok" : "OVER");
    table += '\n';
  }
  return table;
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  // Picks an existing sample without interpolating: a share of 0.99 of 201 samples gives index
  // 198, and the median of four is the third smallest. The reordering touches only this function's
  // copy.
  const auto wanted = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, wanted);
  return *wanted;
}

}  // namespace olvex::bench
