#include "Store/Database.h"

#include <cerrno>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "Store/Schema.h"

namespace olvex::server {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 10'000;

std::function<void(DiskFault)> diskFaultWatcher;

/// What the disk did about the connection's failed call, as far as the failure is the disk's.
std::optional<DiskFault> DiskFaultOf(sqlite3* connection) {
  // SQLite leaves the connection null when it cannot allocate one, which is no fault of the disk.
  if (connection == nullptr) return std::nullopt;
  const int code = sqlite3_extended_errcode(connection);
  // The low byte of an extended code is its primary code; the higher bits only refine it.
  const int kind = code & 0xff;
  // A file that the system lets this process read only is opened for reading, and fails at the first write.
  const bool readOnly = sqlite3_db_readonly(connection, "main") == 1;
  if (kind == SQLITE_FULL) return DiskFault::Full;
  if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB) return DiskFault::Damaged;
  // The plain code is also what a connection that is meant for queries only gets for a write.
  if (kind == SQLITE_READONLY)
    return code != SQLITE_READONLY || readOnly ? std::optional(DiskFault::ReadOnly) : std::nullopt;
  if (kind != SQLITE_IOERR && kind != SQLITE_CANTOPEN) return std::nullopt;
  // For an I/O or open error the result code does not tell the cause, so the connection's state is
  // asked first and the system's error number second.
  if (readOnly) return DiskFault::ReadOnly;
  switch (sqlite3_system_errno(connection)) {
    case ENOSPC:
    case EDQUOT:
      return DiskFault::Full;
    case EROFS:
    case EACCES:
    case EPERM:
      return DiskFault::ReadOnly;
    default:
      return std::nullopt;
  }
}

void Check(int result, sqlite3* connection) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The watcher is told before the throw, so the fault is reported even if a caller handles the
  // exception.
  if (const auto fault = DiskFaultOf(connection); fault && diskFaultWatcher) diskFaultWatcher(*fault);
  throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

void WatchDiskFaults(std::function<void(DiskFault)> watcher) { diskFaultWatcher = std::move(watcher); }

// The statement stays in the cache of its `Database`, so it is reset and not finalized. Without
// the reset, a read would stay open and the next bind to the statement would fail.
void Rows::Rewind::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

bool Rows::Next() {
  const int result = sqlite3_step(statement_.get());
  Check(result, sqlite3_db_handle(statement_.get()));
  return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

// NULL reads as an empty string. The length comes from SQLite and not from a terminator, so text
// with a zero byte inside is kept whole.
std::string Rows::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_.get(), column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Rows::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), index, value), sqlite3_db_handle(statement_.get()));
}

void Rows::Bind(int index, std::string_view value) {
  // An empty view may have a null pointer, which SQLite would bind as NULL and a NOT NULL column
  // would refuse. `SQLITE_TRANSIENT` makes SQLite copy the text, since the argument may be gone
  // before the rows are read.
  Check(sqlite3_bind_text64(statement_.get(), index, value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8),
        sqlite3_db_handle(statement_.get()));
}

// `sqlite3_close` refuses while statements remain. `statements_` is declared after `connection_`,
// so it is destroyed first.
void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  // `SQLITE_OPEN_NOMUTEX` leaves out SQLite's own locking of the connection, so two threads must
  // not use one `Database` at the same time.
  const int result = sqlite3_open_v2(file.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that the throw closes it and the message can still be read from it.
  connection_.reset(connection);
  try {
    Check(result, connection);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // WAL lets one connection read while another writes, and FULL syncs the log at each commit.
    // Foreign keys are a setting of the connection, so it is made at each opening, and outside a
    // transaction, where it would have no effect.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    Migrate();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot open the database {}: {}", file.string(), error.what()));
  }
}

void Database::Migrate() {
  // The version is read inside the transaction, so two connections that open the same file cannot
  // both run a step. A new file has version 0: it runs step 0 and is then marked 1. If a step
  // throws, the version goes back together with its tables.
  Transaction([this] {
    const std::int64_t version = Number("PRAGMA user_version");
    if (version < 0 || version > std::ssize(kSchemaSteps)) throw std::runtime_error("a newer version wrote it");
    for (auto step = version; step < std::ssize(kSchemaSteps); ++step) {
      RunScript(kSchemaSteps[step]);
      RunScript(fmt::format("PRAGMA user_version = {}", step + 1).c_str());
    }
  });
}

// SQLite ends a transaction by itself on some errors, such as a full disk. `Transaction` asks here
// first, because a `ROLLBACK` without a transaction would fail and hide the first error.
bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

void Database::RunScript(const char* script) {
  Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr), connection_.get());
}

sqlite3_stmt* Database::Prepared(Sql sql) {
  // The key is the literal's address, not its text. Two live `Rows` from the same literal would
  // share one statement and disturb each other, so the first must end before the second begins.
  // When preparing fails, the entry stays empty and the next call tries again.
  auto& statement = statements_[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr),
          connection_.get());
    statement.reset(prepared);
  }
  return statement.get();
}

}  // namespace olvex::server
