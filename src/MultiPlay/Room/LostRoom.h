#pragma once

#include "Common/MessageBox/WarningBox.h"
#include "Common/System/SceneName.h"
#include "Common/System/tFade.h"
#include "Platform/Task/Wait.h"

/// What a player is told when the room goes on without them.
namespace olvex::LostRoom {

inline constexpr std::string_view kAlreadyPlaying = "ルーム参加失敗\nルームはゲーム中です";
inline constexpr Caption kConnectionLost = Caption("The connection to the room was lost.");

/// Shows `notice` until it is tapped away or has been up for a while, and then goes to the lobby.
inline Task<> ReturnToLobby(WarningBox& box, tFade& fade, std::string notice) {
  constexpr double kShortest = 1.5;
  constexpr double kLongest = 5;
  const double shown = Time::Now();
  box.Info(notice);
  co_await WaitUntil([&] { return Time::Now() - shown >= (box.IsOpen() ? kLongest : kShortest); });
  fade.SceneChange(SceneName::MultiPlayWaitingRoom);
}

}  // namespace olvex::LostRoom
