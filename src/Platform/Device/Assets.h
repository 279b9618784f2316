#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Service.h"

namespace olvex {

/// The files that ship with the game, by resource path with its extension: "InfoDatas/MessageInfo.csv".
class Assets : public Service<Assets> {
 public:
  /// An empty `root` stands for the app content that was built beside the program.
  explicit Assets(const std::filesystem::path& root = {});

  static const std::filesystem::path& Root() { return Instance().root_; }
  /// Empty for a resource path that leads out of the root, since names of pictures come from online tables.
  static std::filesystem::path PathOf(std::string_view resource);

  static bool Exists(std::string_view resource);
  static std::optional<std::string> Bytes(std::string_view resource);
  /// The bytes without any byte-order mark.
  static std::optional<std::string> Text(std::string_view resource);

 private:
  std::filesystem::path root_;
};

}  // namespace olvex
