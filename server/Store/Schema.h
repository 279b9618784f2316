#pragma once

namespace olvex::server {

/// Step N takes a database from version N to N + 1. Add steps; never change one that has been released.
/// Times are seconds since 1970.
constexpr const char* kSchemaSteps[] = {R"sql(
  CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    display_name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    data_version INTEGER NOT NULL DEFAULT 0
  ) STRICT;

  CREATE TABLE tickets (
    hash TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    last_used INTEGER NOT NULL
  ) STRICT, WITHOUT ROWID;
  CREATE INDEX tickets_by_player ON tickets (player);

  CREATE TABLE reset_tokens (
    hash TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    expires INTEGER NOT NULL
  ) STRICT, WITHOUT ROWID;

  CREATE TABLE records (
    player INTEGER NOT NULL REFERENCES players,
    read_only INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY (player, read_only, key)
  ) STRICT;

  -- A row is replaced whenever its value changes, so `arrival` tells who reached a value first.
  CREATE TABLE statistics (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE (player, name)
  ) STRICT;

  CREATE TABLE score_tool_users (
    user_id TEXT PRIMARY KEY,
    pin_hash TEXT NOT NULL,
    membership_status INTEGER NOT NULL
  ) STRICT;

  CREATE TABLE score_tool_scores (
    user_id TEXT NOT NULL,
    music_id INTEGER NOT NULL,
    difficulty_id INTEGER NOT NULL,
    score INTEGER NOT NULL,
    clear_status INTEGER NOT NULL,
    PRIMARY KEY (user_id, music_id, difficulty_id)
  ) STRICT, WITHOUT ROWID;
)sql"};

}  // namespace olvex::server
