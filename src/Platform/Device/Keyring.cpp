#include "Platform/Device/Keyring.h"

#include <libsecret/secret.h>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Log.h"
#include "Platform/Task/Background.h"

namespace olvex::Keyring {
namespace {

const SecretSchema kSchema = {"game.zorvik.Olvex",
                              SECRET_SCHEMA_NONE,
                              {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class T>
using Owned = Handle<T, g_object_unref>;
using Attributes = Handle<GHashTable, g_hash_table_unref>;

void ReleaseItems(GList* items) { g_list_free_full(items, g_object_unref); }
using Items = Handle<GList, ReleaseItems>;

/// Logs and frees an error, if there is one.
bool Failed(GError* error, std::string_view what) {
  if (error == nullptr) return false;
  Log::Warning("The keyring could not {}: {}", what, error->message);
  g_error_free(error);
  return true;
}

/// A connection of the calling thread's own.
Owned<SecretService> Open(GCancellable* cancellable) {
  GError* error = nullptr;
  Owned<SecretService> service(
      secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable, &error));
  if (Failed(error, "be reached")) return nullptr;
  return service;
}

/// The entries that `attributes` match, unlocked if need be, which may ask the player. None when the search failed.
std::optional<Items> Search(SecretService* service, const Attributes& attributes, int flags,
                            GCancellable* cancellable) {
  GError* error = nullptr;
  Items items(secret_service_search_sync(
      service, &kSchema, attributes.get(),
      static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | flags), cancellable, &error));
  if (Failed(error, "be searched")) return std::nullopt;
  return items;
}

SecretItem* ItemOf(const GList* node) { return static_cast<SecretItem*>(node->data); }

bool StayedLocked(const Items& items) {
  for (const GList* node = items.get(); node != nullptr; node = node->next) {
    if (secret_item_get_locked(ItemOf(node)) != 0) return true;
  }
  return false;
}

/// Removes every entry that `attributes` match. False when one is left.
bool Remove(const Attributes& attributes, GCancellable* cancellable) {
  const auto service = Open(cancellable);
  if (!service) return false;
  const auto items = Search(service.get(), attributes, 0, cancellable);
  if (!items || StayedLocked(*items)) return false;
  for (const GList* node = items->get(); node != nullptr; node = node->next) {
    GError* error = nullptr;
    const bool deleted = secret_item_delete_sync(ItemOf(node), cancellable, &error) != 0;
    if (Failed(error, "remove an entry") || !deleted) return false;
  }
  return true;
}

/// Runs `job` on a thread of its own, with a cancellable that the task's cancellation cancels.
template <class Job>
auto Asked(Job job) {
  const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
  return InBackground([job = std::move(job), cancellable] { return job(cancellable.get()); },
                      [cancellable] { g_cancellable_cancel(cancellable.get()); });
}

}  // namespace

Task<std::optional<Entries>> Find(std::string owner) {
  return Asked([owner = std::move(owner)](GCancellable* cancellable) -> std::optional<Entries> {
    const auto service = Open(cancellable);
    if (!service) return std::nullopt;
    const Attributes attributes(secret_attributes_build(&kSchema, "owner", owner.c_str(), nullptr));
    const auto items = Search(service.get(), attributes, SECRET_SEARCH_LOAD_SECRETS, cancellable);
    if (!items || StayedLocked(*items)) return std::nullopt;
    Entries entries;
    for (const GList* node = items->get(); node != nullptr; node = node->next) {
      const Attributes itemAttributes(secret_item_get_attributes(ItemOf(node)));
      const Handle<SecretValue, secret_value_unref> value(secret_item_get_secret(ItemOf(node)));
      const auto* name = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), "name"));
      const char* text = value ? secret_value_get_text(value.get()) : nullptr;
      if (name == nullptr || text == nullptr) return std::nullopt;
      entries[name] = text;
    }
    return entries;
  });
}

Task<bool> Store(std::string owner, std::string name, std::string secret) {
  return Asked(
      [owner = std::move(owner), name = std::move(name), secret = std::move(secret)](GCancellable* cancellable) {
        const Attributes attributes(
            secret_attributes_build(&kSchema, "owner", owner.c_str(), "name", name.c_str(), nullptr));
        if (secret.empty()) return Remove(attributes, cancellable);
        const auto service = Open(cancellable);
        if (!service) return false;
        const Handle<SecretValue, secret_value_unref> value(secret_value_new(secret.c_str(), -1, "text/plain"));
        GError* error = nullptr;
        const bool stored =
            secret_service_store_sync(service.get(), &kSchema, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                      ("ZORVIK Olvex: " + name).c_str(), value.get(), cancellable, &error) != 0;
        return !Failed(error, "store an entry") && stored;
      });
}

Task<bool> Clear(std::string owner) {
  return Asked([owner = std::move(owner)](GCancellable* cancellable) {
    return Remove(Attributes(secret_attributes_build(&kSchema, "owner", owner.c_str(), nullptr)), cancellable);
  });
}

}  // namespace olvex::Keyring
