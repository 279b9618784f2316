/*
 * Answers questions about a room from its state and properties, names and sets up new rooms, and
 * follows the owner between scenes. Outside a room, the checks on its players and owner come out
 * false.
 */
#include "MultiPlay/Room/RoomRules.h"

#include <algorithm>
#include <limits>

#include "Common/System/Parse.h"
#include "Common/System/SceneName.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Scene.h"

namespace olvex::RoomRules {

using Keys = MultiPlayHashes;

bool AllPlayersHave(const RoomState* room, std::string_view flag) {
  // A missing flag gives an empty optional, which does not equal true, so it counts as unset.
  const auto hasFlag = [&](const RoomPlayer& player) { return FindProperty<bool>(player.properties, flag) == true; };
  return room != nullptr && std::ranges::all_of(room->players, hasFlag);
}

bool MayStart(const RoomState* room) {
  // `AllPlayersHave` is false for a null room, so it must stay in front of the look at `players`.
  return AllPlayersHave(room, Keys::WAITING_ROOM_READY) && room->players.size() > 1;
}

bool IsOwner(ActorNumber actor) {
  const RoomState* room = RoomClient::Instance().CurrentRoom();
  return room != nullptr && room->masterActor == actor;
}

bool IsRandomMatch(const RoomProperties& properties) {
  constexpr int kNoBand = std::numeric_limits<std::int32_t>::max();
  // A missing band and the largest 32-bit number both mean that this is no random match.
  return FindProperty<int>(properties, Keys::RANDOM_MATCH_ROOM_DIFFICULTY).value_or(kNoBand) != kNoBand;
}

std::optional<std::string> RoomNameOf(std::string_view number) {
  const std::optional<int> id = ParseInt(number);
  if (!id) return std::nullopt;
  // The width includes the minus sign, hence the 5: 7 becomes 0007, -7 becomes -0007, and 12345
  // stays as it is.
  return fmt::format("{:0{}}", *id, *id < 0 ? 5 : 4);
}

RoomOptions OptionsOfNewRoom() {
  return {.maxPlayers = kMaxPlayers, .masterKeys = {Keys::SONG_ID_KEY, Keys::SELECT_SONG_DIFF, Keys::IS_GAME_START}};
}

void FollowOwnerTo(const std::string& scene) {
  using namespace SceneName;
  if (scene == MultiPlayWaitingRoom || scene == MultiplayGame || scene == MultiPlayResult) return Scene::Load(scene);
  Log::Warning("The room's owner asked for a scene that is not a room's");
}

}  // namespace olvex::RoomRules
