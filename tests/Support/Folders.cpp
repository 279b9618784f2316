/*
 * Finds the build folder two levels up from the running program, and makes uniquely named
 * temporary folders.
 */
#include "Support/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace olvex::test {

std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "olvex-XXXXXX";
  // `mkdtemp` writes the final name over the X's in `pattern`.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace olvex::test
