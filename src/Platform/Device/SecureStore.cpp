#include "Platform/Device/SecureStore.h"

#include "Platform/Device/Files.h"
#include "Platform/Device/Keyring.h"

namespace olvex {

SecureStore::SecureStore(Mode mode, const std::filesystem::path& keyFile)
    : usesKeyring_(mode == Mode::PreferKeyring),
      owner_(std::filesystem::weakly_canonical(Files::DataDirectory())),
      file_(Files::DataDirectory() / "credentials.bin",
            keyFile.empty() ? Files::XdgDirectory("XDG_STATE_HOME", ".local/state") / "credentials.key" : keyFile) {}

std::string SecureStore::Get(std::string_view name) {
  const SecureStore& store = Instance();
  const std::string key(name);
  // An entry is in the file only if the keyring did not take its latest value.
  if (const auto entries = store.file_.Read(); entries.contains(key)) return entries.at(key);
  return store.usesKeyring_ ? Keyring::Find(store.owner_, key) : "";
}

void SecureStore::Set(std::string_view name, std::string_view secret) {
  const SecureStore& store = Instance();
  const std::string key(name);
  auto entries = store.file_.Read();
  entries.erase(key);
  const bool inKeyring = store.usesKeyring_ && Keyring::Store(store.owner_, key, std::string(secret));
  if (!inKeyring && !secret.empty()) entries[key] = secret;
  store.file_.Write(entries);
}

void SecureStore::DeleteAll() {
  const SecureStore& store = Instance();
  if (store.usesKeyring_) Keyring::Clear(store.owner_);
  store.file_.Write({});
}

}  // namespace olvex
