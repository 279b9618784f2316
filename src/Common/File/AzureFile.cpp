/*
 * Fetches a blob over HTTP from the file server that the stored setting picks, and returns its
 * bytes or, after logging the error, nothing.
 */
#include "Common/File/AzureFile.h"

#include "Common/System/ySaveData.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/HttpClient.h"

namespace olvex::AzureFile {

namespace {

constexpr double kTimeoutSeconds = 3;
constexpr int kGlobalServer = 1;

}  // namespace

Task<std::optional<std::string>> DownloadDataFile(std::string containerName, std::string blobName) {
  const Settings& settings = Settings::Instance();
  // A stored 1 picks the global server, and every other value the Japanese one.
  const std::string& server =
      ySaveData::LoadFileServer() == kGlobalServer ? settings.globalFileUrl : settings.japanFileUrl;
  Log::Debug("接続先ファイルサーバー{}", server);

  // Container songs and blob a.zv are requested as /songs/a.zv below the server's address.
  HttpResponse response =
      co_await HttpClient::Get(fmt::format("{}/{}/{}", server, containerName, blobName), kTimeoutSeconds);
  if (response.Ok()) co_return std::move(response.body);
  Log::Warning("{}/{}: {}", containerName, blobName, response.error);
  co_return std::nullopt;
}

}  // namespace olvex::AzureFile
