/*
 * Encrypts a map of strings, as JSON, with a secret key kept in a second file. `Write` makes the
 * key if need be, seals the text under a fresh nonce and stores nonce, authentication tag and
 * ciphertext in that order. `Read` undoes this and, if a file is there, gives none unless every
 * step succeeds.
 */
#include "Platform/Device/SealedFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sodium.h>

#include "Platform/Device/Files.h"

namespace olvex {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag: 100 bytes of plain text make a file of 140.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::optional<std::string> ReadKey(const std::filesystem::path& file) {
  auto key = Files::Read(file);
  return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> ReadOrMakeKey(const std::filesystem::path& file) {
  // A key of the wrong length counts as missing and is replaced, after which a file sealed with
  // another key no longer opens.
  if (auto key = ReadKey(file)) return key;
  Files::WritePrivate(file, RandomBytes(crypto_secretbox_KEYBYTES));
  // Read back, so that a key that did not reach the disk seals nothing.
  return ReadKey(file);
}

}  // namespace

SealedFile::SealedFile(std::filesystem::path file, std::filesystem::path keyFile)
    : file_(std::move(file)), keyFile_(std::move(keyFile)) {
  if (sodium_init() < 0) throw std::runtime_error("Cannot start the cryptography library");
}

std::optional<SealedFile::Entries> SealedFile::Read() const {
  std::error_code error;
  // The link itself is looked at: a dangling one counts as a file that cannot be opened, not as no
  // entries.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return Entries{};
  auto sealed = Files::Read(file_);
  auto key = ReadKey(keyFile_);
  if (!sealed || !key || sealed->size() < kOverhead) return std::nullopt;
  std::string plain(sealed->size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(Raw(plain), Raw(*sealed) + kNonceSize, sealed->size() - kNonceSize, Raw(*sealed),
                                 Raw(*key)) != 0) {
    return std::nullopt;
  }
  const auto entries = nlohmann::json::parse(plain, nullptr, false);
  // Checked here because `get` would throw on a value that is not a string.
  if (!entries.is_object() || !std::ranges::all_of(entries, &nlohmann::json::is_string)) return std::nullopt;
  return entries.get<Entries>();
}

void SealedFile::Write(const Entries& entries) const {
  if (entries.empty()) {
    Files::Delete(file_);
    return;
  }
  auto key = ReadOrMakeKey(keyFile_);
  if (!key) return;
  std::string plain = nlohmann::json(entries).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string sealed = RandomBytes(kNonceSize);
  sealed.resize(kOverhead + plain.size());
  crypto_secretbox_easy(Raw(sealed) + kNonceSize, Raw(plain), plain.size(), Raw(sealed), Raw(*key));
  // An empty folder in the file's place gives way, as a damaged file does; one that holds anything is not ours to
  // clear.
  std::error_code error;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file_, error)))
    std::filesystem::remove(file_, error);
  Files::WritePrivate(file_, sealed);
}

}  // namespace olvex
