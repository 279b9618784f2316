/*
 * Maps resource names to files under the content root and reads them through Files. PathOf answers
 * a refused name with an empty path, which Files finds to be no file, so the readers need no check
 * of their own.
 */
#include "Platform/Device/Assets.h"

#include "Platform/Device/Files.h"
#include "Platform/Text/Unicode.h"

namespace olvex {

Assets::Assets(const std::filesystem::path& root)
    : root_(root.empty() ? Files::ProgramDirectory().parent_path() / "content/app" : root) {}

std::filesystem::path Assets::PathOf(std::string_view resource) {
  const auto relative = std::filesystem::path(resource).lexically_normal();
  // Normalising has moved any leftover ".." to the front: `a/../../b` is now `../b`, so the first
  // part tells enough.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  return Root() / relative;
}

bool Assets::Exists(std::string_view resource) { return Files::Exists(PathOf(resource)); }

std::optional<std::string> Assets::Bytes(std::string_view resource) { return Files::Read(PathOf(resource)); }

std::optional<std::string> Assets::Text(std::string_view resource) {
  auto text = Bytes(resource);
  if (text && text->starts_with(Unicode::kByteOrderMark)) text->erase(0, Unicode::kByteOrderMark.size());
  return text;
}

}  // namespace olvex
