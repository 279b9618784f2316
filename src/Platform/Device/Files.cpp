/*
 * Replaces files whole: Replace writes a draft beside the target, then renames it over the target,
 * and the write methods differ in privacy and in how they report failure. System errors that the
 * player can act on become a `WriteFault`, kept in two atomics until TakeWriteFault asks. The
 * constructor creates the data directory before it clears the drafts of dead processes from it.
 */
#include "Platform/Device/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "Platform/Core/Log.h"

namespace olvex {
namespace {

namespace fs = std::filesystem;

// Preferences are written off the main thread.
std::atomic<Files::WriteFault> lastWriteFault = Files::WriteFault::None;
// TakeWriteFault reads this one without clearing it, and only when `lastWriteFault` holds none.
std::atomic<Files::WriteFault> lastingWriteFault = Files::WriteFault::None;

void NoteSystemError(int error) {
  // An error of another kind is not stored, so it cannot wipe out a fault that still waits to be
  // told.
  if (const auto fault = Files::WriteFaultOf(error); fault != Files::WriteFault::None) lastWriteFault = fault;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // `write` may take only part of the bytes; the loop goes on with the rest, and tries again
    // after a signal interrupts it.
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

constexpr std::string_view kDraftPrefix = ".draft-";

// The first draft of process 812 is `.draft-812-0`. It lies in the target's own folder because a
// rename cannot cross file systems, and the serial keeps threads from sharing a draft.
fs::path DraftFor(const fs::path& file) {
  static std::atomic<int> serial = 0;
  return file.parent_path() / fmt::format("{}{}-{}", kDraftPrefix, getpid(), serial++);
}

/// A write that was cut off by the end of its process leaves its draft behind.
bool IsOrphanDraft(const fs::path& file) {
  const std::string name = file.filename().string();
  if (!name.starts_with(kDraftPrefix)) return false;
  // The number ends at the second dash, so this reads the process ID; a name without one gives 0
  // and counts as an orphan.
  const long writer = std::strtol(name.c_str() + kDraftPrefix.size(), nullptr, 10);
  // Signal 0 sends nothing and only tests for the process. An error other than `ESRCH`, such as
  // `EPERM`, means that it exists, so its draft stays.
  return writer <= 0 || (kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
}

void RemoveOrphanDrafts(const fs::path& folder) {
  std::error_code error;
  // Orphans are gathered first, so that nothing is removed from a folder while it is being walked.
  std::vector<fs::path> orphans;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    if (IsOrphanDraft(entry->path())) orphans.push_back(entry->path());
  }
  for (const auto& orphan : orphans) fs::remove(orphan, error);
}

/// The system's error number, or 0 once written.
int Replace(const fs::path& file, std::string_view bytes, bool isPrivate) {
  std::error_code failure;
  // A failure here does not end the write: `open` then fails as well and supplies the error that
  // is returned.
  if (fs::create_directories(file.parent_path(), failure); failure) NoteSystemError(failure.value());
  const fs::path draft = DraftFor(file);

  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, isPrivate ? 0600 : 0666);
  if (descriptor >= 0) {
    // A private file is flushed before the rename, so that the new name does not point to content
    // that has yet to reach the disk.
    const bool written = WriteAll(descriptor, bytes) && (!isPrivate || fsync(descriptor) == 0);
    // `close` stands first in the condition so that it runs even after a failed write; otherwise
    // the descriptor would leak.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return 0;
  }
  // Copied at once, because logging may change `errno`.
  const int error = errno;
  Log::Warning("Cannot write {}: {}", file.string(), std::generic_category().message(error));
  NoteSystemError(error);
  fs::remove(draft, failure);
  return error;
}

}  // namespace

Files::Files(const Path& dataDirectory)
    : dataDirectory_(dataDirectory.empty() ? XdgDirectory("XDG_DATA_HOME", ".local/share")
                                           : fs::absolute(dataDirectory)) {
  std::error_code error;
  fs::create_directories(dataDirectory_, error);
  if (error) throw std::runtime_error(fmt::format("Cannot create {}: {}", dataDirectory_.string(), error.message()));
  RemoveOrphanDrafts(dataDirectory_);
}

bool Files::Exists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Files::Read(const Path& file) {
  if (!Exists(file)) return std::nullopt;
  // Opening at the end makes `tellg` give the size. An empty file yields an empty string, not
  // `nullopt`.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::Write(const Path& file, std::string_view bytes) { return Replace(file, bytes, false) == 0; }

bool Files::WritePrivate(const Path& file, std::string_view bytes) { return Replace(file, bytes, true) == 0; }

std::optional<Files::WriteFault> Files::TryWritePrivate(const Path& file, std::string_view bytes) {
  const int error = Replace(file, bytes, true);
  if (error == 0) return std::nullopt;
  const WriteFault fault = WriteFaultOf(error);
  // `EIO`, for one, maps to `None` and is told as `ReadOnly`.
  return fault != WriteFault::None ? fault : WriteFault::ReadOnly;
}

std::vector<Files::Path> Files::List(const Path& folder) {
  std::vector<Path> files;
  std::error_code ignored;
  // A folder that cannot be opened gives an empty list.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool Files::Move(const Path& from, const Path& to) {
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  // `rename` resets `error` when it succeeds, so the outcome rests on the rename alone.
  fs::rename(from, to, error);
  if (error) Log::Warning("Cannot move {}: {}", from.string(), error.message());
  if (error) NoteSystemError(error.value());
  return !error;
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Log::Warning("Cannot delete {}: {}", path.string(), error.message());
  return !error;
}

Files::WriteFault Files::WriteFaultOf(int systemError) {
  if (systemError == EROFS || systemError == EACCES || systemError == EPERM) return WriteFault::ReadOnly;
  if (systemError == ENOSPC || systemError == EDQUOT) return WriteFault::Full;
  return WriteFault::None;
}

Files::WriteFault Files::TakeWriteFault() {
  // Reading and clearing are one step, so a fault noted by another thread in between is not lost.
  const WriteFault fault = lastWriteFault.exchange(WriteFault::None);
  return fault != WriteFault::None ? fault : lastingWriteFault.load();
}

void Files::NoteWriteFault(WriteFault fault, bool lasting) { (lasting ? lastingWriteFault : lastWriteFault) = fault; }

bool Files::IsPlainName(std::string_view name) {
  // The bytes are taken as unsigned because those of non-ASCII UTF-8 could otherwise be negative
  // and count as control characters.
  const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

Files::Path Files::XdgDirectory(const char* variable, const Path& fallback) {
  // A relative path in the variable is ignored, as the XDG specification asks.
  if (const char* base = std::getenv(variable); base != nullptr && base[0] == '/') return Path(base) / "olvex";
  const char* home = std::getenv("HOME");
  return (home != nullptr ? Path(home) : fs::current_path()) / fallback / "olvex";
}

// On Linux this link leads to the running program, whatever the working directory.
Files::Path Files::ProgramDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace olvex
