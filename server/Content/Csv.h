#pragma once

#include <string>
#include <string_view>

namespace olvex::server {

/// `csv` as a spreadsheet exports it: every cell in double quotes, every row as wide as the widest, no blank lines.
std::string QuoteEveryCell(std::string_view csv);

}  // namespace olvex::server
