/*
 * Runs the server as a child process on a temporary database and keeps its latest addresses.
 * Construction and Restart share one path, which also passes the new addresses to any existing
 * Settings.
 */
#include "Support/TestServer.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "Platform/Core/Settings.h"

namespace olvex::test {

TestServer::TestServer(const std::filesystem::path& content, std::vector<std::string> extraArguments)
    : options_{.content = content.empty() ? folder_ / "content" : content,
               .database = folder_ / "olvex.db",
               .extraArguments = std::move(extraArguments)} {
  std::filesystem::create_directory(folder_ / "content");
  Restart();
}

// Writes to the server's own folder even when the constructor was given another, which is then the
// one served.
void TestServer::PutContent(const std::filesystem::path& name, const std::string& bytes) const {
  const auto file = folder_ / "content" / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

bool TestServer::Grant(const std::string& email, int yellowBoxes, bool debug) const {
  const auto command = fmt::format("'{}' grant --db '{}' --email '{}' --yellow {} {}", options_.program.string(),
                                   options_.database.string(), email, yellowBoxes, debug ? "--debug" : "");
  return std::system(command.c_str()) == 0;
}

// Needs a running process. The stored addresses stay as they were until Restart.
void TestServer::Kill() {
  kill(ProcessId(), SIGKILL);
  process_.reset();
}

void TestServer::Restart() {
  // Replacing the value destroys the former process object before the new one is built.
  process_.emplace(options_);
  url_ = process_->Url();
  roomsAddress_ = process_->RoomsAddress();
  if (!Settings::Exists()) return;
  Settings::Instance().UseServer(Url());
  Settings::Instance().UseRooms(RoomsAddress());
}

}  // namespace olvex::test
