#include "Platform/Device/Keyring.h"

#include <libsecret/secret.h>

#include "Platform/Core/Handle.h"

namespace olvex::Keyring {
namespace {

const SecretSchema kSchema = {"game.zorvik.Olvex",
                              SECRET_SCHEMA_NONE,
                              {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::string Find(const std::string& owner, const std::string& name) {
  const Handle<gchar, secret_password_free> secret(
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, "owner", owner.c_str(), "name", name.c_str(), nullptr));
  return secret ? secret.get() : "";
}

bool Store(const std::string& owner, const std::string& name, const std::string& secret) {
  if (secret.empty()) {
    return secret_password_clear_sync(&kSchema, nullptr, nullptr, "owner", owner.c_str(), "name", name.c_str(),
                                      nullptr) != 0;
  }
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("ZORVIK Olvex: " + name).c_str(),
                                    secret.c_str(), nullptr, nullptr, "owner", owner.c_str(), "name", name.c_str(),
                                    nullptr) != 0;
}

void Clear(const std::string& owner) {
  secret_password_clear_sync(&kSchema, nullptr, nullptr, "owner", owner.c_str(), nullptr);
}

}  // namespace olvex::Keyring
