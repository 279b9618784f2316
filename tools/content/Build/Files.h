#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace olvex::content {

/// Throws `std::runtime_error` when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folders first. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file in and below `folder`, sorted; none when the folder does not exist.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

}  // namespace olvex::content
