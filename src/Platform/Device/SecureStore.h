#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Core/Service.h"
#include "Platform/Device/SealedFile.h"
#include "Platform/Task/Line.h"

namespace olvex {

/// Named secrets of one data directory: in the system keyring or, where there is none, in an encrypted file. The
/// keyring is asked one call at a time and off the main loop, so that an unlock prompt holds up no frame. Once it has
/// failed, it is left alone for the rest of the run, so that a player who declined to unlock it is not asked again.
class SecureStore : public Service<SecureStore> {
 public:
  enum class Mode { PreferKeyring, FileOnly };

  /// `keyFile` holds the file's key, apart from the data directory so that a copy of that gives nothing away. An empty
  /// one stands for the default in the XDG state directory. With the keyring, the scheduler must exist already: an
  /// erased login that the keyring kept is removed now.
  explicit SecureStore(Mode mode, const std::filesystem::path& keyFile = {});

  /// Empty when absent; none when it could not be read, because the file is damaged or has lost its key, or the
  /// keyring is gone or stayed locked.
  static Task<std::optional<std::string>> Get(std::string name);
  /// Whether `Get` is known, without asking anyone, to have nothing to give in this run: the keyring has already
  /// failed, or an earlier `Get` found the entry absent or the file unreadable.
  static bool IsUnreadable(std::string_view name);
  /// Whether what `Get` cannot read is held up by the keyring, which has failed in this run, rather than by the file.
  static bool IsKeyringUnreadable();
  /// Takes effect at once: the file holds the secret until the keyring has it. An empty `secret` forgets the entry.
  static void Set(std::string_view name, std::string_view secret);
  /// Forgets every entry at once. False when the keyring kept its copies: they count for nothing from now on, and their
  /// removal is tried again at every start until it succeeds.
  static Task<bool> DeleteAll();

 private:
  Task<> HandToKeyring(std::string name, std::string secret);
  Task<bool> EraseKeyringInTurn();
  /// These two for a call whose turn it is.
  Task<bool> EraseKeyring();
  /// Erases what the keyring holds if an erase did not finish.
  Task<bool> RemoveErased();

  bool usesKeyring_;
  bool keyringFailed_ = false;
  std::string owner_;
  SealedFile file_;
  /// What `Get` found absent or could not read from the file, until it is set.
  std::set<std::string, std::less<>> lost_;
  /// Its presence says that the keyring still holds entries that were erased.
  std::filesystem::path erasedMark_;
  Line keyringCalls_;
};

}  // namespace olvex
