#pragma once

#include <string>
#include <vector>

#include "Platform/Window/Desktop.h"

namespace olvex::drive {

/// Notes what the game would have handed to the user's desktop, and leaves that alone.
class RecordingDesktop final : public Desktop {
 public:
  struct Share {
    std::string text;
    std::string file;
  };

  std::string clipboard;
  std::vector<std::string> opened;
  std::vector<Share> shared;

 private:
  void Copy(const std::string& text) override { clipboard = text; }
  void Open(const std::string& url) override { opened.push_back(url); }
  void OnShared(const std::string& text, const std::filesystem::path& file) override { shared.push_back({text, file}); }
};

}  // namespace olvex::drive
