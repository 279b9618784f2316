#include "Platform/Device/Keyring.h"

#include <atomic>
#include <functional>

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

/// One call's operations, on a loop of its thread's own. Calling it off ends the wait at once, whatever the keyring is
/// waiting for: its own answer to a prompt that is taken back need not come.
class Conversation {
 public:
  /// How an operation is begun: with what calls it off, and where its result goes.
  using Begin = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;

  /// From the main loop.
  void CallOff() {
    calledOff_ = true;
    g_cancellable_cancel(cancellable_.get());
    // Queued, so that it ends the loop also if that has not begun to run.
    g_main_context_invoke(context_.get(), &Quit, loop_.get());
  }

  /// Runs what the operations left to do after they answered, such as freeing what their objects used, for that is
  /// done on this loop too.
  void Finish() {
    while (!calledOff_ && g_main_context_iteration(context_.get(), FALSE) != 0) {
    }
  }

  /// Runs an operation to its end on the calling thread. None once the call is called off.
  Owned<GAsyncResult> Await(const Begin& begin) {
    if (calledOff_) return nullptr;
    auto waiter = std::make_unique<Waiter>(Waiter{loop_.get()});
    g_main_context_push_thread_default(context_.get());
    begin(cancellable_.get(), &OnDone, waiter.get());
    g_main_loop_run(loop_.get());
    g_main_context_pop_thread_default(context_.get());
    if (waiter->result == nullptr) {
      // The operation still refers to it, though nobody runs this loop again to tell it its result.
      static_cast<void>(waiter.release());
      return nullptr;
    }
    return Owned<GAsyncResult>(waiter->result);
  }

 private:
  struct Waiter {
    GMainLoop* loop;
    GAsyncResult* result = nullptr;
  };

  static void OnDone(GObject* /*source*/, GAsyncResult* result, gpointer waiter) {
    static_cast<Waiter*>(waiter)->result = G_ASYNC_RESULT(g_object_ref(result));
    g_main_loop_quit(static_cast<Waiter*>(waiter)->loop);
  }
  static gboolean Quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
  }

  Handle<GMainContext, g_main_context_unref> context_{g_main_context_new()};
  Handle<GMainLoop, g_main_loop_unref> loop_{g_main_loop_new(context_.get(), FALSE)};
  Owned<GCancellable> cancellable_{g_cancellable_new()};
  std::atomic<bool> calledOff_ = false;
};

/// Logs and frees an error, if there is one.
bool Failed(GError* error, std::string_view what) {
  if (error == nullptr) return false;
  Log::Warning("The keyring could not {}: {}", what, error->message);
  g_error_free(error);
  return true;
}

Owned<SecretService> Open(Conversation& talk) {
  const auto opened = talk.Await([](GCancellable* cancellable, GAsyncReadyCallback done, gpointer waiter) {
    secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable, done, waiter);
  });
  if (!opened) return nullptr;
  GError* error = nullptr;
  Owned<SecretService> service(secret_service_open_finish(opened.get(), &error));
  if (Failed(error, "be reached")) return nullptr;
  return service;
}

/// The entries that `attributes` match, unlocked if need be, which may ask the player. None when the search failed.
std::optional<Items> Search(Conversation& talk, SecretService* service, const Attributes& attributes, int flags) {
  const auto found = talk.Await([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer waiter) {
    secret_service_search(service, &kSchema, attributes.get(),
                          static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | flags), cancellable,
                          done, waiter);
  });
  if (!found) return std::nullopt;
  GError* error = nullptr;
  Items items(secret_service_search_finish(service, found.get(), &error));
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
bool Remove(Conversation& talk, const Attributes& attributes) {
  const auto service = Open(talk);
  if (!service) return false;
  const auto items = Search(talk, service.get(), attributes, 0);
  if (!items || StayedLocked(*items)) return false;
  for (const GList* node = items->get(); node != nullptr; node = node->next) {
    const auto deleted = talk.Await([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer waiter) {
      secret_item_delete(ItemOf(node), cancellable, done, waiter);
    });
    if (!deleted) return false;
    GError* error = nullptr;
    const bool isDeleted = secret_item_delete_finish(ItemOf(node), deleted.get(), &error) != 0;
    if (Failed(error, "remove an entry") || !isDeleted) return false;
  }
  return true;
}

/// Runs `job` on a thread of its own, in a conversation that cancelling the task calls off.
template <class Job>
auto Asked(Job job) {
  const auto talk = std::make_shared<Conversation>();
  return InBackground(
      [job = std::move(job), talk] {
        auto answer = job(*talk);
        talk->Finish();
        return answer;
      },
      [talk] { talk->CallOff(); });
}

}  // namespace

Task<std::optional<Entries>> Find(std::string owner) {
  return Asked([owner = std::move(owner)](Conversation& talk) -> std::optional<Entries> {
    const auto service = Open(talk);
    if (!service) return std::nullopt;
    const Attributes attributes(secret_attributes_build(&kSchema, "owner", owner.c_str(), nullptr));
    const auto items = Search(talk, service.get(), attributes, SECRET_SEARCH_LOAD_SECRETS);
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
  return Asked([owner = std::move(owner), name = std::move(name), secret = std::move(secret)](Conversation& talk) {
    const Attributes attributes(
        secret_attributes_build(&kSchema, "owner", owner.c_str(), "name", name.c_str(), nullptr));
    if (secret.empty()) return Remove(talk, attributes);
    const auto service = Open(talk);
    if (!service) return false;
    const Handle<SecretValue, secret_value_unref> value(secret_value_new(secret.c_str(), -1, "text/plain"));
    const std::string label = "ZORVIK Olvex: " + name;
    const auto stored = talk.Await([&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer waiter) {
      secret_service_store(service.get(), &kSchema, attributes.get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                           value.get(), cancellable, done, waiter);
    });
    if (!stored) return false;
    GError* error = nullptr;
    const bool isStored = secret_service_store_finish(service.get(), stored.get(), &error) != 0;
    return !Failed(error, "store an entry") && isStored;
  });
}

Task<bool> Clear(std::string owner) {
  return Asked([owner = std::move(owner)](Conversation& talk) {
    return Remove(talk, Attributes(secret_attributes_build(&kSchema, "owner", owner.c_str(), nullptr)));
  });
}

}  // namespace olvex::Keyring
