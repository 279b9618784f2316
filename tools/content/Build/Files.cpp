/*
 * Reads, writes and lists files for the build, reporting failed reads and writes as exceptions.
 */
#include "Build/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace olvex::content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // On an error `size` holds no usable length, so nothing is allocated for it. An empty file reads
  // 0 bytes successfully and returns an empty string.
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The thread ID keeps simultaneous writers of one path apart. The partial file sits beside its
  // target, so the rename stays within one file system and readers see either the old or the new
  // content.
  const auto partial = fmt::format("{}.{}.partial", path.string(), gettid());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may show up only now; the check has to follow it.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(partial, path);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace olvex::content
