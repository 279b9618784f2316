#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace olvex::content {

/// The note files of the Eight mode by their names below "EightNotes/", from their hand-written source.
std::map<std::string, std::string> ReadEightCharts(const std::filesystem::path& file);

}  // namespace olvex::content
