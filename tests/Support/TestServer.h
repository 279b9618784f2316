#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Net/LocalServer.h"
#include "Support/Folders.h"

namespace olvex::test {

/// The real olvex-server on a database of its own. When `Settings` exist, they are pointed at it.
class TestServer {
 public:
  /// Without a `content` folder it serves an empty one of its own, which `PutContent` fills.
  explicit TestServer(const std::filesystem::path& content = {}, std::vector<std::string> extraArguments = {});

  /// After `Kill` these still name the dead server, as they do for a client that was talking to it.
  const std::string& Url() const { return url_; }
  const std::string& RoomsAddress() const { return roomsAddress_; }
  int ProcessId() const { return process_->ProcessId(); }
  const std::filesystem::path& DatabaseFile() const { return options_.database; }

  /// Writes a file such as "blobs/songdatas/NAME" or "sheets/info/NAME.csv" into the server's own content folder.
  void PutContent(const std::filesystem::path& name, const std::string& bytes) const;

  /// Runs `olvex-server grant` on the database and tells whether it succeeded.
  bool Grant(const std::string& email, int yellowBoxes, bool debug = false) const;

  /// SIGKILL.
  void Kill();
  /// Starts it again on the same database, at new addresses.
  void Restart();

 private:
  TempFolder folder_;
  LocalServer::Options options_;
  std::optional<LocalServer> process_;
  std::string url_;
  std::string roomsAddress_;
};

}  // namespace olvex::test
