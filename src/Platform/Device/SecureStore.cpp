/*
 * Saves secrets to the sealed file first and then moves them into the keyring, whose calls wait
 * for their turn in one line. The file therefore holds the newest value of an entry whenever it
 * holds one, and `Get` asks it before the keyring. A mark on disk overrides the keyring: while it
 * exists, the keyring's entries are ignored and must be cleared before anything new is stored
 * there. The first failure sets `keyringFailed_`, after which new secrets stay in the file.
 */
#include "Platform/Device/SecureStore.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Keyring.h"

namespace olvex {

// The resolved path is the owner, so a data directory reached through a link finds the same
// entries.
SecureStore::SecureStore(Mode mode, const std::filesystem::path& keyFile)
    : usesKeyring_(mode == Mode::PreferKeyring),
      owner_(std::filesystem::weakly_canonical(Files::DataDirectory())),
      file_(Files::DataDirectory() / "credentials.bin",
            keyFile.empty() ? Files::XdgDirectory("XDG_STATE_HOME", ".local/state") / "credentials.key" : keyFile),
      erasedMark_(Files::DataDirectory() / "credentials.erased") {
  if (usesKeyring_ && Files::Exists(erasedMark_)) Scheduler::Instance().ProcessTasks().Start(EraseKeyringInTurn());
}

Task<std::optional<std::string>> SecureStore::Get(std::string name) {
  SecureStore& store = Instance();
  const Line::Place place(store.keyringCalls_);
  // The place is kept to the end, so no hand-off can move the entry from the file to the keyring
  // between the two lookups.
  co_await place.Turn();
  // An entry is in the file only if the keyring does not have its latest value, so a damaged file may hide it.
  const auto held = store.file_.Read();
  if (!held) {
    store.lost_.insert(name);
    co_return std::nullopt;
  }
  if (held->contains(name)) co_return held->at(name);
  if (store.usesKeyring_ && !Files::Exists(store.erasedMark_)) {
    if (store.keyringFailed_) co_return std::nullopt;
    const auto entries = co_await Keyring::Find(store.owner_);
    if (!entries) {
      store.keyringFailed_ = true;
      co_return std::nullopt;
    }
    if (entries->contains(name)) co_return entries->at(name);
  }
  store.lost_.insert(name);
  co_return "";
}

bool SecureStore::IsUnreadable(std::string_view name) {
  const SecureStore& store = Instance();
  if (store.lost_.contains(name)) return true;
  // With the mark there, the keyring's failure hides nothing, for its entries no longer count.
  return store.keyringFailed_ && !Files::Exists(store.erasedMark_) &&
         !store.file_.Read().value_or(SealedFile::Entries{}).contains(std::string(name));
}

bool SecureStore::IsKeyringUnreadable() { return Instance().keyringFailed_ && Instance().file_.Read().has_value(); }

void SecureStore::Set(std::string_view name, std::string_view secret) {
  SecureStore& store = Instance();
  const std::string key(name);
  store.lost_.erase(key);
  // A damaged file gives way to the new secret.
  auto entries = store.file_.Read().value_or(SealedFile::Entries{});
  entries.erase(key);
  if (!secret.empty()) entries[key] = secret;
  store.file_.Write(entries);
  if (store.usesKeyring_) Scheduler::Instance().ProcessTasks().Start(store.HandToKeyring(key, std::string(secret)));
}

Task<bool> SecureStore::DeleteAll() {
  SecureStore& store = Instance();
  store.file_.Write({});
  if (!store.usesKeyring_) co_return true;
  // Marked first, so that a removal that does not end in this run is finished at a later start.
  Files::WritePrivate(store.erasedMark_, "");
  co_return co_await store.EraseKeyringInTurn();
}

Task<> SecureStore::HandToKeyring(std::string name, std::string secret) {
  const Line::Place place(keyringCalls_);
  co_await place.Turn();
  // Cleared first, because a later erase would take the new entry along with the old ones.
  if (keyringFailed_ || !co_await RemoveErased()) co_return;
  if (!co_await Keyring::Store(owner_, name, secret)) {
    keyringFailed_ = true;
    co_return;
  }
  // Unless the secret has changed again since, the file need not keep it.
  auto entries = file_.Read();
  if (!entries) co_return;
  // With "1" set and then "2" before the first hand-off ends, the file holds "2": the first leaves
  // it, the second removes it.
  if (const auto held = entries->find(name); held != entries->end() && held->second == secret) {
    entries->erase(held);
    file_.Write(*entries);
  }
}

Task<bool> SecureStore::EraseKeyringInTurn() {
  const Line::Place place(keyringCalls_);
  co_await place.Turn();
  co_return co_await EraseKeyring();
}

Task<bool> SecureStore::EraseKeyring() {
  if (!keyringFailed_ && co_await Keyring::Clear(owner_)) {
    Files::Delete(erasedMark_);
    co_return true;
  }
  // The mark stays, and later hand-offs stop early, so their secrets remain in the file.
  keyringFailed_ = true;
  Log::Warning("The keyring still holds an erased login, which is removed at the next start");
  co_return false;
}

Task<bool> SecureStore::RemoveErased() {
  if (!Files::Exists(erasedMark_)) co_return true;
  co_return co_await EraseKeyring();
}

}  // namespace olvex
