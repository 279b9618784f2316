/*
 * Starts a program through `env` with a pipe on its input and another on its output. The ways of
 * stopping and waiting end in the plain `Wait`, which closes the input, collects the process once
 * and decodes its status. A `pid_` of 0 means that it has been collected, so later calls give the
 * stored status.
 */
#include "Support/ChildProcess.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace olvex::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  // Writing to a child that has ended then fails with an error instead of killing the test
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> toChild{};
  std::array<int, 2> fromChild{};
  // Close-on-exec keeps the child from inheriting the test's ends. With a copy of its own input's
  // write end, it would never see that input end.
  if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0)
    throw std::runtime_error("No pipe");
  input_.reset(fdopen(toChild[1], "w"));
  output_.reset(fdopen(fromChild[0], "r"));

  // The result reads like `env NAME=value program argument`. The pointers borrow from both lists,
  // which outlive the spawn.
  std::vector<char*> words{const_cast<char*>("env")};
  for (const auto* list : {&environment, &command}) {
    for (const std::string& word : *list) words.push_back(const_cast<char*>(word.c_str()));
  }
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  const int error = posix_spawnp(&pid_, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the child's write end, reading its output would never reach the end.
  close(toChild[0]);
  close(fromChild[1]);
  if (error != 0) throw std::runtime_error("Cannot start " + command.front());
}

ChildProcess::~ChildProcess() { Stop(SIGTERM); }

void ChildProcess::WriteLine(const std::string& line) {
  std::fprintf(input_.get(), "%s\n", line.c_str());
  std::fflush(input_.get());
}

std::optional<std::string> ChildProcess::ReadLine() {
  // A last piece without a line break is dropped and answered with none.
  std::string line;
  for (int byte = 0; (byte = getc_unlocked(output_.get())) != EOF; line += static_cast<char>(byte)) {
    if (byte == '\n') return line;
  }
  return std::nullopt;
}

std::string ChildProcess::ReadAll() {
  std::string text;
  for (int byte = 0; (byte = getc_unlocked(output_.get())) != EOF;) text += static_cast<char>(byte);
  return text;
}

int ChildProcess::Wait() {
  input_.reset();
  if (pid_ != 0) waitpid(std::exchange(pid_, 0), &status_, 0);
  // A child killed by signal 9 gives 137.
  return WIFSIGNALED(status_) ? 128 + WTERMSIG(status_) : WEXITSTATUS(status_);
}

int ChildProcess::Stop(int signal) {
  if (pid_ != 0) kill(pid_, signal);
  return Wait();
}

std::optional<int> ChildProcess::Stop(int signal, double seconds) {
  if (pid_ != 0) kill(pid_, signal);
  return Wait(seconds);
}

std::optional<int> ChildProcess::Wait(double seconds) {
  input_.reset();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (pid_ != 0 && waitpid(pid_, &status_, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limit) {
      Stop(SIGKILL);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The loop has already collected the child, so `Wait` must only decode the status.
  pid_ = 0;
  return Wait();
}

}  // namespace olvex::test
