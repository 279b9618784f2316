/*
 * Commits queued writes in batches: one transaction holds the whole batch, and a savepoint around
 * each errand lets one fail without undoing its neighbours.
 */
#include "Store/Store.h"

namespace olvex::server {

// The writer opens first and migrates the file, so the reader finds the schema ready.
Store::Store(Loop& loop, const std::filesystem::path& file)
    : writer_(file), reader_(file), thread_(loop, [this](auto batch) { Commit(batch); }) {
  reader_.Execute("PRAGMA query_only = ON");
}

void Store::Commit(std::span<Workers::Errand* const> batch) {
  try {
    writer_.Transaction([&] {
      for (Workers::Errand* errand : batch) {
        writer_.Execute("SAVEPOINT errand");
        errand->Attempt();
        // Of three errands where the second throws, the first and third are kept. `ROLLBACK TO`
        // leaves the savepoint open, so `RELEASE` follows in both cases.
        if (errand->error) writer_.Execute("ROLLBACK TO errand");
        writer_.Execute("RELEASE errand");
      }
    });
  } catch (const std::exception& error) {
    // Without the commit nothing was stored, so errands that had succeeded must report the failure
    // too.
    for (Workers::Errand* errand : batch) errand->error = std::make_exception_ptr(std::runtime_error(error.what()));
  }
}

}  // namespace olvex::server
