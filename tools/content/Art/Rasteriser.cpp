/*
 * Turns an SVG document into PNG bytes by running a converter as a child process. The document
 * goes into one temporary file and the picture comes back in another; these become the child's
 * standard input and output. The parent waits for the child to exit before it reads the result. A
 * failed write, start or conversion ends in `std::runtime_error`.
 */
#include "Art/Rasteriser.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace olvex::content {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File TemporaryFile(std::string_view bytes) {
  File file(std::tmpfile(), &std::fclose);
  // The seek flushes the buffered bytes and puts the offset, which the child shares, back to 0, so
  // the child reads from the first byte.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fseek(file.get(), 0, SEEK_SET) != 0) {
    throw std::runtime_error("cannot write a temporary file");
  }
  return file;
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string bytes;
  std::array<char, 1 << 16> block{};
  while (const auto count = std::fread(block.data(), 1, block.size(), file)) bytes.append(block.data(), count);
  return bytes;
}

void Run(std::string program, std::FILE* input, std::FILE* output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
  const std::array<char*, 2> arguments{program.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program);

  int status = 0;
  // A status of 0 means a normal exit with code 0, so a child killed by a signal fails here too.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(program + " failed");
}

}  // namespace

std::string Rasterise(std::string_view svg) {
  // Files, unlike pipes, can neither fill up nor break while the other side is busy or gone.
  const auto input = TemporaryFile(svg);
  const auto output = TemporaryFile("");
  Run("rsvg-convert", input.get(), output.get());
  return ReadAll(output.get());
}

}  // namespace olvex::content
