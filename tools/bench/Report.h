#pragma once

#include <optional>
#include <string>
#include <vector>

namespace olvex::bench {

struct Figure {
  std::string key;
  double value = 0;
  /// The most it may be. A figure without one only explains the others.
  std::optional<double> budget;
};

using Report = std::vector<Figure>;

std::string AsJson(const Report& report);
/// Each figure beside its budget.
std::string AsTable(const Report& report);

/// The sample that `share` (0 to 1) of the samples do not exceed; 0 without any.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

}  // namespace olvex::bench
