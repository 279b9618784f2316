#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Device/Files.h"

namespace olvex {

/// An olvex-server running as this process's child. It watches a socket whose other end only this process holds, so it
/// ends with this object or with the process, however that dies. When the disk refuses its database, that is noted with
/// `Files` as a fault of the data directory; a damaged database is left as it is, and told by `DamagedDatabase`.
class LocalServer {
 public:
  struct Options {
    std::filesystem::path content;
    std::filesystem::path database;
    std::filesystem::path program = InstalledProgram();
    std::vector<std::string> extraArguments;
    /// A damaged database keeps the server from starting, as a full disk does, instead of being an error.
    bool outlivesDamage = false;
  };

  /// The game's own server: the built content, and a database in `dataDirectory`.
  static Options ForGame(const std::filesystem::path& dataDirectory);
  /// Beside the running program, or in the bin/ folder next to the running program's folder.
  static std::filesystem::path InstalledProgram();

  /// Returns once the server is ready. Throws `std::runtime_error` when it does not start, unless the disk refused its
  /// database, or it was damaged and `outlivesDamage` is set: then the fault lasts as long as this object, and the
  /// addresses are on loopback where every request is refused at once.
  explicit LocalServer(const Options& options);
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer();

  const std::string& Url() const { return url_; }
  const std::string& RoomsAddress() const { return roomsAddress_; }
  int ProcessId() const { return child_; }

  /// Takes in what the server has told since; call it once a frame, after the network's answers are in.
  void Poll();
  /// Tries again to start the server that the disk kept from starting, if there is one, at the same addresses.
  static void Revive();
  /// The database file that keeps the game's server from starting, for it is damaged; none while there is none.
  static std::optional<std::filesystem::path> DamagedDatabase();

 private:
  /// Starts the child with `more` arguments. Without an address it has ended, with the disk's fault if it told one.
  Files::WriteFault Start(const std::vector<std::string>& more);
  /// Holds `port`, or else a free one.
  void Refuse(int port);
  void Stop();

  static inline LocalServer* refusing_ = nullptr;

  Options options_;
  int child_ = 0;
  int line_ = -1;
  int refuser_ = -1;
  /// The server's last start failed, for its database is damaged.
  bool damaged_ = false;
  std::string heard_;
  std::string url_;
  std::string roomsAddress_;
};

}  // namespace olvex
