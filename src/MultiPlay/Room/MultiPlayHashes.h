#pragma once

namespace olvex {

/// The keys of a room's and its players' properties. Other devices rely on them, so their spelling must never change.
struct MultiPlayHashes {
  // Of a player. Each is a boolean, and a missing one counts as false.
  static constexpr const char* WAITING_ROOM_INITIALIZE = "WaitingRoomInitialize";
  static constexpr const char* WAITING_ROOM_READY = "WaitingRoomReady";
  static constexpr const char* GAME_SCENE_READY = "GameSceneReady";
  static constexpr const char* RESULT_MOVE_READY = "ResultMoveReady";
  static constexpr const char* RESULT_DISPLAY_READY = "ResultDisplayReady";
  static constexpr const char* RESULT_CHECKED_READY = "ResultCheckedReady";

  // Of the room.
  /// The song's data name, not its number.
  static constexpr const char* SONG_ID_KEY = "SongID";
  /// The name of the owner's difficulty.
  static constexpr const char* SELECT_SONG_DIFF = "SelectSongDifficulty";
  static constexpr const char* GAME_TOURNAMENT_MODE = "TournamentMode";
  /// Never reset: a room that has played once stays closed to newcomers.
  static constexpr const char* IS_GAME_START = "IsGameStart";
  /// The level band of a random match, 13 or 15.
  static constexpr const char* RANDOM_MATCH_ROOM_DIFFICULTY = "RandomMatchRoomDifficulty";
};

}  // namespace olvex
