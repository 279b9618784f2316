/*
 * Starts the server as a child process and talks with it over a socket pair that is the child's
 * standard input and output. The child's first line gives its addresses or a fault, and polling
 * later picks up faults from the lines that follow. Closing this end of the pair asks the child to
 * stop. When the disk or a damaged database prevents the start, the object holds a loopback port
 * that refuses connections, and a later revival hands that same port to a new child.
 */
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
#include "Platform/Core/Log.h"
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
  // Keeps the game's other open descriptors out of the child.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // In a process group of its own it is spared the terminal's Ctrl+C, and can take the game's last writes.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const Handle<posix_spawnattr_t, posix_spawnattr_destroy> releaseAttributes(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

  // One entry more than the arguments, for the null pointer that must end the list.
  std::vector<char*> pointers(arguments.size() + 1, nullptr);
  std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
  pid_t child = 0;
  return posix_spawn(&child, pointers[0], &files, &attributes, pointers.data(), environ) == 0 ? child : 0;
}

/// The fault that a line of the server tells, if it tells one.
std::string FaultNamedIn(const nlohmann::json& line) {
  // Text that did not parse is no object either, and so names no fault.
  const auto told = line.is_object() ? line.find("fault") : line.end();
  return told != line.end() && told->is_string() ? told->get<std::string>() : "";
}

/// The fault of the disk that a line of the server tells, if it tells one.
Files::WriteFault FaultIn(const nlohmann::json& line) {
  const std::string fault = FaultNamedIn(line);
  if (fault == "full") return Files::WriteFault::Full;
  if (fault == "read-only") return Files::WriteFault::ReadOnly;
  return Files::WriteFault::None;
}

// Reads byte by byte, so that whatever follows the newline stays in the socket for `Poll`. The
// time limit holds for each byte anew. On a timeout or the end of input it returns what has come
// so far, which may be nothing.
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
  // For a program /opt/game/lib/game without a server beside it, this leads to
  // /opt/game/bin/olvex-server.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(folder / "olvex-server") ? folder / "olvex-server" : folder.parent_path() / "bin/olvex-server";
}

LocalServer::Options LocalServer::ForGame(const fs::path& dataDirectory) {
  // Two folders up from the server's program: /opt/game/bin/olvex-server gives
  // /opt/game/content/server.
  return {InstalledProgram().parent_path().parent_path() / "content/server", dataDirectory / "server/olvex.db"};
}

LocalServer::LocalServer(const Options& options) : options_(options) {
  // A fault of the disk is looked at first. An empty address alone cannot tell it from damage or
  // from a server that never ran.
  if (const Files::WriteFault fault = Start({}); fault != Files::WriteFault::None) {
    Files::NoteWriteFault(fault, true);
    Refuse(0);
  } else if (damaged_ && options.outlivesDamage) {
    Log::Warning("The records in {} are damaged; the file is left as it is", options.database.string());
    Refuse(0);
  } else if (url_.empty()) {
    throw std::runtime_error(options.program.string() + " did not start");
  }
}

LocalServer::~LocalServer() {
  Stop();
  // Only a server that was refusing has a fault to take back.
  if (refuser_ < 0) return;
  close(refuser_);
  refusing_ = nullptr;
  Files::NoteWriteFault(Files::WriteFault::None, true);
}

std::optional<fs::path> LocalServer::DamagedDatabase() {
  if (refusing_ == nullptr || !refusing_->damaged_) return std::nullopt;
  return fs::absolute(refusing_->options_.database);
}

void LocalServer::Revive() {
  LocalServer* server = refusing_;
  if (server == nullptr) return;
  const std::string port = server->url_.substr(server->url_.rfind(':') + 1);
  // The port must be free before the child tries to listen on it.
  close(std::exchange(server->refuser_, -1));
  refusing_ = nullptr;
  Files::WriteFault fault = Files::WriteFault::None;
  try {
    fault = server->Start({"--listen", "127.0.0.1:" + port, "--rooms-port", port});
  } catch (const std::exception& error) {
    // Not passed on: the address is still empty, so the code below goes back to refusing.
    Log::Warning("The game's server cannot start: {}", error.what());
  }
  if (!server->url_.empty()) {
    Log::Info("The game's server has started after all");
    Files::NoteWriteFault(Files::WriteFault::None, true);
    return;
  }
  if (fault != Files::WriteFault::None) Files::NoteWriteFault(fault, true);
  // Takes the same port again if it can, and makes this the refusing server once more.
  server->Refuse(std::stoi(port));
}

Files::WriteFault LocalServer::Start(const std::vector<std::string>& more) {
  // Cleared before anything can fail, so that an empty address afterwards means that the server
  // did not start.
  url_.clear();
  roomsAddress_.clear();
  damaged_ = false;
  std::error_code folder;
  fs::create_directories(fs::absolute(options_.database).parent_path(), folder);
  // A fault of the disk is returned for the caller to note; other failures to make the folder
  // throw.
  if (const auto fault = Files::WriteFaultOf(folder.value()); fault != Files::WriteFault::None) return fault;
  if (folder) throw fs::filesystem_error("Cannot create the database's folder", options_.database, folder);

  std::vector<std::string> arguments{options_.program, "serve",           "--content",         options_.content,
                                     "--db",           options_.database, "--until-input-ends"};
  arguments.insert(arguments.end(), options_.extraArguments.begin(), options_.extraArguments.end());
  arguments.insert(arguments.end(), more.begin(), more.end());
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Out of descriptors");
  line_ = ends[0];
  child_ = Spawn(std::move(arguments), ends[1]);
  // With this copy left open, reading would never come to an end when the child dies.
  close(ends[1]);

  // Parsing without exceptions: an empty or broken line gives a discarded value, which is no
  // object and counts as a failed start.
  const auto addresses = nlohmann::json::parse(ReadLine(line_), nullptr, false);
  if (const auto http = addresses.find("http"); addresses.is_object() && http != addresses.end() && http->is_string()) {
    const auto rooms = addresses.find("rooms");
    url_ = *http;
    roomsAddress_ = rooms != addresses.end() && rooms->is_string() ? rooms->get<std::string>() : "";
    return Files::WriteFault::None;
  }
  // One that told why it cannot start, or did not start, has ended.
  Stop();
  damaged_ = FaultNamedIn(addresses) == "damaged";
  return FaultIn(addresses);
}

void LocalServer::Refuse(int port) {
  // A bound port that does not listen answers every connection with a reset, and no other program can take it.
  refuser_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET,
                      .sin_port = htons(static_cast<std::uint16_t>(port)),
                      .sin_addr = {htonl(INADDR_LOOPBACK)},
                      .sin_zero = {}};
  socklen_t size = sizeof address;
  // The first start passes 0 and skips this, to bind any free port below.
  if (refuser_ >= 0 && port != 0 && bind(refuser_, reinterpret_cast<sockaddr*>(&address), size) != 0) {
    // Another program took the port meanwhile; one that is free will do, if the settings are told.
    address.sin_port = 0;
  }
  // After a bind to port 0 `getsockname` fills in the port that the system chose, which the
  // addresses need.
  if (refuser_ < 0 || (address.sin_port == 0 && bind(refuser_, reinterpret_cast<sockaddr*>(&address), size) != 0) ||
      getsockname(refuser_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("Out of sockets");
  }
  const std::string local = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  url_ = "http://" + local;
  roomsAddress_ = local;
  refusing_ = this;
}

void LocalServer::Poll() {
  // No child is connected, or it has closed its end already.
  if (line_ < 0) return;
  char bytes[256];
  ssize_t count = 0;
  while ((count = recv(line_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) heard_.append(bytes, count);
  // 0 means that the child closed its end. A negative count mostly means that nothing is waiting,
  // so the line stays open.
  if (count == 0) close(std::exchange(line_, -1));
  // Takes whole lines only; the start of an unfinished one stays in `heard_` until the rest comes.
  for (size_t end = heard_.find('\n'); end != std::string::npos; end = heard_.find('\n')) {
    const auto fault = FaultIn(nlohmann::json::parse(heard_.substr(0, end), nullptr, false));
    // A line without a fault is passed over, so that it does not clear one noted earlier.
    if (fault != Files::WriteFault::None) Files::NoteWriteFault(fault);
    heard_.erase(0, end + 1);
  }
}

// Asks the child to end by closing its input, then waits until it has been reaped. This blocks the
// caller, for about 10 seconds if the child does not react, after which it is killed. Without a
// child it returns at once.
void LocalServer::Stop() {
  if (line_ >= 0) close(std::exchange(line_, -1));
  const auto deadline = std::chrono::steady_clock::now() + kStopTime;
  while (child_ != 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
    // The loop goes on after the kill, since the child still has to be reaped.
    if (std::chrono::steady_clock::now() > deadline) kill(child_, SIGKILL);
    std::this_thread::sleep_for(2ms);
  }
  child_ = 0;
}

}  // namespace olvex
