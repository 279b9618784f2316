#include "Content/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "Content/Csv.h"
#include "Platform/Core/Log.h"

namespace olvex::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSheetPrefix = "/spreadsheets/d/";
constexpr std::string_view kSheetSuffix = "/gviz/tq";
constexpr std::string_view kServerMark = "{server}";
constexpr unsigned kReaderThreads = 2;

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {
    {".html", kHtmlType},   {".css", "text/css; charset=utf-8"}, {".png", "image/png"},
    {".jpg", "image/jpeg"}, {".svg", "image/svg+xml"},
};

std::string_view ContentTypeOf(std::string_view name) {
  for (const auto& [extension, type] : kContentTypes) {
    if (name.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

bool IsInside(const fs::path& file, const fs::path& folder) { return file.string().starts_with(folder.string() + '/'); }

}  // namespace

ContentFolder::ContentFolder(Loop& loop, const fs::path& root, std::string publicUrl)
    : root_(fs::canonical(root)), publicUrl_(std::move(publicUrl)), readers_(loop, kReaderThreads) {}

Task<Response> ContentFolder::Get(const Request& request) {
  return readers_.Run(
      [this, &request] { return request.path.starts_with(kSheetPrefix) ? ReadSheet(request) : ReadBlob(request); });
}

Task<Json> ContentFolder::News(int count) {
  return readers_.Run([this, count] { return ReadNews(count); });
}

Response ContentFolder::ReadSheet(const Request& request) const {
  std::string document = request.path.substr(kSheetPrefix.size());
  if (!document.ends_with(kSheetSuffix)) return NotFound();
  document.resize(document.size() - kSheetSuffix.size());
  const auto csv = Read("sheets", document + '/' + FormField(request.query, "sheet") + ".csv");
  return csv ? Response{200, "text/csv; charset=utf-8", QuoteEveryCell(*csv)} : NotFound();
}

Response ContentFolder::ReadBlob(const Request& request) const {
  auto bytes = request.path.starts_with('/') ? Read("blobs", request.path.substr(1)) : std::nullopt;
  return bytes ? Response{200, ContentTypeOf(request.path), std::move(*bytes)} : NotFound();
}

Json ContentFolder::ReadNews(int count) const {
  Json::array_t items;
  std::error_code noFolder;
  for (const fs::path& file : fs::directory_iterator(root_ / "news", noFolder)) {
    if (file.extension() != ".json") continue;
    try {
      items.push_back(ReadNewsItem(file));
    } catch (const std::exception& error) {
      Log::Warning("The news item {} is left out: {}", file.string(), error.what());
    }
  }
  std::ranges::sort(items, std::greater(),
                    [](const Json& item) { return std::tie(item["Timestamp"], item["NewsId"]); });
  if (std::ssize(items) > count) items.resize(count);
  return items;
}

Json ContentFolder::ReadNewsItem(const fs::path& file) const {
  const Json source = ParseObject(Read("news", file.filename()).value_or(""));
  const Params item(source);
  std::string body = Json(item.Object("Body")).dump();
  if (const auto mark = body.find(kServerMark); mark != body.npos) body.replace(mark, kServerMark.size(), publicUrl_);
  return {{"NewsId", file.stem().string()},
          {"Title", item.Text("Title")},
          {"Body", body},
          {"Timestamp", item.Text("Timestamp")}};
}

std::optional<std::string> ContentFolder::Read(const char* section, const std::string& name) const {
  if (name.find('\0') != name.npos || ('/' + name).find("/.") != name.npos) return std::nullopt;
  std::error_code error;
  const fs::path folder = fs::canonical(root_ / section, error);
  if (error) return std::nullopt;
  const fs::path file = fs::canonical(folder / name, error);
  if (error || name.starts_with('/') || !IsInside(file, folder) || !fs::is_regular_file(file)) return std::nullopt;

  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  return bytes;
}

}  // namespace olvex::server
