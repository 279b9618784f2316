#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Build/Plan.h"

namespace olvex::content {

constexpr std::string_view kFileListPrefix = "server/blobs/filelist-";

/// Writes the full and the minimal list of the data files in a server content folder.
void WriteFileLists(const std::filesystem::path& serverFolder, const std::string& salt);

/// Plans the same two lists, of the data files that the plan has already written to `output`.
void AddFileListSteps(Plan& plan, const std::filesystem::path& output, const std::string& salt);

}  // namespace olvex::content
