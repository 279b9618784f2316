#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Core/Workers.h"
#include "Http/Message.h"

namespace olvex::server {

/// Serves the sheets, blobs and news of the content folder, read afresh for every request.
class ContentFolder {
 public:
  ContentFolder(Loop& loop, const std::filesystem::path& root, std::string publicUrl);

  /// A sheet export or a blob, by the request's path.
  Task<Response> Get(const Request& request);
  /// The newest `count` items, newest first.
  Task<Json> News(int count);

 private:
  Response ReadSheet(const Request& request) const;
  Response ReadBlob(const Request& request) const;
  Json ReadNews(int count) const;
  Json ReadNewsItem(const std::filesystem::path& file) const;
  /// Nothing for a name that leads out of `section`, whether by dots or by a link.
  std::optional<std::string> Read(const char* section, const std::string& name) const;

  std::filesystem::path root_;
  std::string publicUrl_;
  Workers readers_;
};

}  // namespace olvex::server
