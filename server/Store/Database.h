#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace olvex::server {

/// Why the disk refused the database, or why the database file cannot be used.
enum class DiskFault { Full, ReadOnly, Damaged };

/// Sets what is told, on whichever thread met it, each time the disk refuses the database. Set it before any database
/// opens.
void WatchDiskFaults(std::function<void(DiskFault)> watcher);

/// The text of a statement. Only a literal makes one, so no input can ever become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}

  const char* text;
};

/// The rows of a running query.
class Rows {
 public:
  explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

  /// Moves to the first or the next row; false when there is none.
  bool Next();
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  struct Rewind {
    void operator()(sqlite3_stmt* statement) const;
  };

  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);

  std::unique_ptr<sqlite3_stmt, Rewind> statement_;
};

/// One thread's connection to the database. A commit is on the disk when it returns. Failures throw.
class Database {
 public:
  /// Creates the file and brings its schema up to date where needed.
  explicit Database(const std::filesystem::path& file);

  template <class... Args>
  Rows Query(Sql sql, const Args&... args) {
    Rows rows(Prepared(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, args), ...);
    return rows;
  }

  /// The first column of the first row, or 0 without a row.
  template <class... Args>
  std::int64_t Number(Sql sql, const Args&... args) {
    Rows rows = Query(sql, args...);
    return rows.Next() ? rows.Integer(0) : 0;
  }

  template <class... Args>
  void Execute(Sql sql, const Args&... args) {
    Query(sql, args...).Next();
  }

  /// Runs `body` so that all of its changes are kept or, when it throws, none.
  template <class Body>
  void Transaction(Body&& body) {
    Execute("BEGIN IMMEDIATE");
    try {
      body();
      Execute("COMMIT");
    } catch (...) {
      if (InTransaction()) Execute("ROLLBACK");
      throw;
    }
  }

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  bool InTransaction() const;
  void RunScript(const char* script);
  void Migrate();
  sqlite3_stmt* Prepared(Sql sql);

  std::unique_ptr<sqlite3, Close> connection_;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace olvex::server
