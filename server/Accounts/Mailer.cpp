/*
 * Composes a plain-text mail and, on the mailer's own thread, feeds it to a command or writes it
 * to a file in the outbox. The header lines are joined from the strings as given, so none of these
 * may hold a line break. Either way of delivery throws when it fails.
 */
#include "Accounts/Mailer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Accounts/Secrets.h"
#include "Core/Clock.h"
#include "Platform/Core/Handle.h"

namespace olvex::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kCommandTime = 15s;

// Polls until the child has ended. After the deadline it kills the child but keeps looping, so
// that waitpid still collects it; a killed child leaves a nonzero status and counts as failed.
bool EndsWell(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + kCommandTime;
  int status = -1;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
    std::this_thread::sleep_for(5ms);
  }
  return status == 0;
}

void RunCommand(std::string command, std::string recipient, const std::string& mail) {
  // A temporary file instead of a pipe: the whole mail is written before the child starts, so
  // neither waits for the other. The seek also flushes the text and rewinds the offset that the
  // child will share.
  const Handle<std::FILE, std::fclose> input(std::tmpfile());
  if (!input || std::fputs(mail.c_str(), input.get()) < 0 || std::fseek(input.get(), 0, SEEK_SET) != 0) {
    throw std::runtime_error("Cannot spool the mail");
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const Handle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> release(&files);
  posix_spawn_file_actions_adddup2(&files, fileno(input.get()), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);
  // Has to follow the two duplications, because it also closes the descriptor that standard input
  // was copied from. The child inherits nothing of the server's beyond the standard three.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // Keeps a line with a single dot from ending the mail early.
  char keepDots[] = "-i";
  // The arguments go to the program directly, with no shell to interpret them. They must be
  // writable, hence the strings taken by value.
  char* const arguments[] = {command.data(), keepDots, recipient.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, command.c_str(), &files, nullptr, arguments, environ) != 0 || !EndsWell(child)) {
    throw std::runtime_error("The mail command " + command + " failed");
  }
}

void PutInOutbox(const std::filesystem::path& outbox, const std::string& mail) {
  // True only when the directory was just made, so the permissions of an existing one are left
  // alone.
  if (std::filesystem::create_directories(outbox))
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
  std::ofstream file(outbox / fmt::format("{}-{:.8}.eml", UnixNow(), NewToken()));
  // The flush brings out a write error, such as a full disk, before the stream is tested.
  if (!(file << mail << std::flush)) throw std::runtime_error("Cannot write to " + outbox.string());
}

}  // namespace

Task<> Mailer::Send(std::string recipient, std::string subject, std::string text) {
  const std::string mail =
      fmt::format("From: {}\nTo: {}\nSubject: {}\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}",
                  options_.sender, recipient, subject, text);
  co_await thread_.Run([&] {
    options_.command.empty() ? PutInOutbox(options_.outbox, mail) : RunCommand(options_.command, recipient, mail);
  });
}

}  // namespace olvex::server
