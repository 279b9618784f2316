#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Service.h"

namespace olvex {

/// Whole-file access, and the persistent data directory. Nothing here throws: a failure is logged and answered.
class Files : public Service<Files> {
 public:
  using Path = std::filesystem::path;

  /// An empty `dataDirectory` stands for the XDG default. Throws `std::runtime_error` if it cannot be created. Drafts
  /// of writes that a killed process left there are removed.
  explicit Files(const Path& dataDirectory = {});

  static const Path& DataDirectory() { return Instance().dataDirectory_; }

  static bool Exists(const Path& file);
  static std::optional<std::string> Read(const Path& file);
  /// Creates missing folders. A reader sees the old content or the new, never a part.
  static bool Write(const Path& file, std::string_view bytes);
  /// `Write` for what cannot be fetched again: it waits for the disk, and only the user may read the file.
  static bool WritePrivate(const Path& file, std::string_view bytes);
  /// The files directly in `folder`, sorted by name.
  static std::vector<Path> List(const Path& folder);
  /// Creates missing folders and replaces any file at `to`.
  static bool Move(const Path& from, const Path& to);
  /// Deletes a file, or a folder with all it holds. True when it is gone, also if it never was there.
  static bool Delete(const Path& path);

  /// Why the disk refused a write, as far as the player can do something about it.
  enum class WriteFault { None, ReadOnly, Full };
  /// `WritePrivate` for a caller that tells the player why it failed: none once written, else the fault, which is
  /// `ReadOnly` for a refusal of any other kind.
  static std::optional<WriteFault> TryWritePrivate(const Path& file, std::string_view bytes);
  /// The fault of the last write that failed since the last call, and forgets it; else a lasting fault.
  static WriteFault TakeWriteFault();
  /// The fault that a system call's error number stands for.
  static WriteFault WriteFaultOf(int systemError);
  /// A fault that another process met in the data directory. A `lasting` one is told until a lasting `None` ends it.
  static void NoteWriteFault(WriteFault fault, bool lasting = false);

  /// Whether `name`, which may come from a server, names a file in a folder and cannot lead out of it.
  static bool IsPlainName(std::string_view name);

  /// This game's folder under the XDG base directory in `variable`, or else under `fallback` in the home folder.
  static Path XdgDirectory(const char* variable, const Path& fallback);
  static Path ProgramDirectory();

 private:
  Path dataDirectory_;
};

}  // namespace olvex
