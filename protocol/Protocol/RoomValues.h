#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace olvex {

/// What a property or a stream can carry. A value arrives with the type it was sent with.
using RoomValue = std::variant<bool, std::int32_t, float, std::string>;
using RoomValues = std::vector<RoomValue>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// Nothing when the key is missing or holds another type.
template <class T>
std::optional<T> FindProperty(const RoomProperties& properties, std::string_view key) {
  const auto entry = properties.find(key);
  const T* value = entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? std::optional(*value) : std::nullopt;
}

inline void MergeProperties(RoomProperties& properties, const RoomProperties& changes) {
  for (const auto& [key, value] : changes) properties.insert_or_assign(key, value);
}

struct RoomOptions {
  /// 0 for as many as the service allows.
  std::uint8_t maxPlayers = 0;
  /// Whether a random join may find the room.
  bool isVisible = true;
  bool isOpen = true;
  RoomProperties properties;
  /// The keys that a random join may ask about.
  std::vector<std::string> lobbyKeys;
  /// The keys that the service lets only the master client write.
  std::vector<std::string> masterKeys;
};

/// Counts a room's members from 1 in the order they came, and is never used twice in a room.
using ActorNumber = std::int32_t;

struct RoomPlayer {
  ActorNumber actor = 0;
  RoomProperties properties;
};

/// Why a room could not be created or joined.
struct RoomError {
  static constexpr std::int32_t kNotAllowed = -3;
  static constexpr std::int32_t kNoSuchRoom = 32758;
  static constexpr std::int32_t kNoRandomMatch = 32760;
  static constexpr std::int32_t kRoomClosed = 32764;
  static constexpr std::int32_t kRoomFull = 32765;
  static constexpr std::int32_t kNameInUse = 32766;

  std::int32_t code = 0;
  std::string message;
};

}  // namespace olvex
