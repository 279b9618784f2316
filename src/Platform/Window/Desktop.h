#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Core/Service.h"

namespace olvex {

/// What the game hands to the world around its window.
class Desktop : public Service<Desktop> {
 public:
  virtual ~Desktop() = default;

  static void CopyToClipboard(std::string_view text) { Instance().Copy(std::string(text)); }
  /// Opens an http or https address in the browser. Anything else is refused and logged.
  static bool OpenUrl(std::string_view url);
  static void OpenFolder(const std::filesystem::path& folder);
  /// The player was offered this text and file to share.
  virtual void OnShared(const std::string& /*text*/, const std::filesystem::path& /*file*/) {}

 private:
  virtual void Copy(const std::string& text) = 0;
  virtual void Open(const std::string& url) = 0;
};

/// The user's own clipboard, browser and file manager.
class SystemDesktop final : public Desktop {
  void Copy(const std::string& text) override;
  void Open(const std::string& url) override;
};

}  // namespace olvex
