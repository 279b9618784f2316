#include "Platform/Net/LocalServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Core/Handle.h"
#include "Platform/Device/Files.h"

namespace olvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kStartMilliseconds = 60'000;
constexpr auto kStopTime = 10s;

/// Starts `arguments` with `line` as its standard input and output; 0 when it cannot.
pid_t Spawn(std::vector<std::string> arguments, int line) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const Handle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> releaseFiles(&files);
  posix_spawn_file_actions_adddup2(&files, line, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, line, STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // In a process group of its own it is spared the terminal's Ctrl+C, and can take the game's last writes.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const Handle<posix_spawnattr_t, posix_spawnattr_destroy> releaseAttributes(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

  std::vector<char*> pointers(arguments.size() + 1, nullptr);
  std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
  pid_t child = 0;
  return posix_spawn(&child, pointers[0], &files, &attributes, pointers.data(), environ) == 0 ? child : 0;
}

/// The fault that a line of the server tells, if it tells one.
Files::WriteFault FaultIn(const nlohmann::json& line) {
  const std::string fault = line.is_object() ? line.value("fault", "") : "";
  if (fault == "full") return Files::WriteFault::Full;
  if (fault == "read-only") return Files::WriteFault::ReadOnly;
  return Files::WriteFault::None;
}

std::string ReadLine(int line) {
  std::string text;
  pollfd waiting{.fd = line, .events = POLLIN};
  for (char letter = 0; TEMP_FAILURE_RETRY(poll(&waiting, 1, kStartMilliseconds)) == 1; text += letter) {
    if (read(line, &letter, 1) != 1 || letter == '\n') break;
  }
  return text;
}

}  // namespace

fs::path LocalServer::InstalledProgram() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(folder / "olvex-server") ? folder / "olvex-server" : folder.parent_path() / "bin/olvex-server";
}

LocalServer::Options LocalServer::ForGame(const fs::path& dataDirectory) {
  return {InstalledProgram().parent_path().parent_path() / "content/server", dataDirectory / "server/olvex.db"};
}

LocalServer::LocalServer(const Options& options) {
  std::vector<std::string> arguments{options.program, "serve",          "--content",         options.content,
                                     "--db",          options.database, "--until-input-ends"};
  arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
  std::error_code folder;
  fs::create_directories(fs::absolute(options.database).parent_path(), folder);
  if (const auto fault = Files::WriteFaultOf(folder.value()); fault != Files::WriteFault::None) {
    Files::NoteWriteFault(fault, true);
    Refuse();
    return;
  }
  if (folder) throw fs::filesystem_error("Cannot create the database's folder", options.database, folder);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Out of descriptors");
  line_ = ends[0];
  child_ = Spawn(std::move(arguments), ends[1]);
  close(ends[1]);

  ReadAddresses();
  // One that told why it cannot start has ended.
  if (url_.empty() || refuser_ >= 0) Stop();
  if (url_.empty()) throw std::runtime_error(options.program.string() + " did not start");
}

LocalServer::~LocalServer() {
  Stop();
  if (refuser_ < 0) return;
  close(refuser_);
  Files::NoteWriteFault(Files::WriteFault::None, true);
}

void LocalServer::ReadAddresses() {
  const auto addresses = nlohmann::json::parse(ReadLine(line_), nullptr, false);
  if (const auto fault = FaultIn(addresses); fault != Files::WriteFault::None) {
    Files::NoteWriteFault(fault, true);
    Refuse();
  } else if (addresses.is_object()) {
    url_ = addresses.value("http", "");
    roomsAddress_ = addresses.value("rooms", "");
  }
}

void LocalServer::Refuse() {
  // A bound port that does not listen answers every connection with a reset, and no other program can take it.
  refuser_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  if (refuser_ < 0 || bind(refuser_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(refuser_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("Out of sockets");
  }
  const std::string local = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  url_ = "http://" + local;
  roomsAddress_ = local;
}

void LocalServer::Poll() {
  if (line_ < 0) return;
  char bytes[256];
  ssize_t count = 0;
  while ((count = recv(line_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) heard_.append(bytes, count);
  if (count == 0) close(std::exchange(line_, -1));
  for (size_t end = heard_.find('\n'); end != std::string::npos; end = heard_.find('\n')) {
    const auto fault = FaultIn(nlohmann::json::parse(heard_.substr(0, end), nullptr, false));
    if (fault != Files::WriteFault::None) Files::NoteWriteFault(fault);
    heard_.erase(0, end + 1);
  }
}

void LocalServer::Stop() {
  if (line_ >= 0) close(std::exchange(line_, -1));
  const auto deadline = std::chrono::steady_clock::now() + kStopTime;
  while (child_ != 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) kill(child_, SIGKILL);
    std::this_thread::sleep_for(2ms);
  }
  child_ = 0;
}

}  // namespace olvex
