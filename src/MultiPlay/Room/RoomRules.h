#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "MultiPlay/Room/MultiPlayHashes.h"
#include "Platform/Rooms/RoomClient.h"

/// What the members of a room agree on. Its master client is called the owner, and everyone else a guest.
namespace olvex::RoomRules {

inline constexpr std::uint8_t kMaxPlayers = 4;

/// False outside a room.
bool AllPlayersHave(const RoomState* room, std::string_view flag);
inline bool AllPlayersHave(std::string_view flag) { return AllPlayersHave(RoomClient::Instance().CurrentRoom(), flag); }
/// Everyone is ready, and there is someone to play with.
bool MayStart(const RoomState* room);
bool IsOwner(ActorNumber actor);

bool IsRandomMatch(const RoomProperties& properties);
/// The name of the room with that number: at least four digits. Nothing when the text is no number.
std::optional<std::string> RoomNameOf(std::string_view number);

/// A room in which only the owner can choose the song and start.
RoomOptions OptionsOfNewRoom();
/// Loads the scene that the owner asks for, if it is one of the three that a room goes through.
void FollowOwnerTo(const std::string& scene);

}  // namespace olvex::RoomRules
