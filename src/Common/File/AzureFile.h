#pragma once

#include <optional>
#include <string>

#include "Platform/Task/Task.h"

/// The two file servers, of which the player picks one.
namespace olvex::AzureFile {

/// The blob's bytes; nothing after any failure, or when the whole transfer takes over three seconds.
Task<std::optional<std::string>> DownloadDataFile(std::string containerName, std::string blobName);

}  // namespace olvex::AzureFile
