#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "journeys/World.h"

namespace olvex::test {

/// A logged-in device for a room. The room service drops a device that runs no frames for some seconds, so this one
/// runs a frame now and then while the test is busy with another.
class Member {
 public:
  Member(const World& world, const std::string& playerName);

  nlohmann::json Do(std::string_view script);
  std::string Scene() { return Do("dump")["scene"]; }
  bool Sees(std::string_view object);
  bool Reads(std::string_view text);
  std::string TextOf(std::string_view object);
  /// The texts of every visible object with that name or end of path, from the top left of the screen on.
  std::vector<std::string> TextsOf(std::string_view object);
  const Account& Records() const { return game_.account; }
  void Kill();
  /// While the lock is held the device runs no frames, and so falls silent.
  std::unique_lock<std::mutex> Freeze() { return std::unique_lock(mutex_); }

  const std::string name;

 private:
  void KeepAlive(const std::stop_token& stop);

  Player game_;
  std::mutex mutex_;
  std::jthread pulse_;
};

/// Several devices whose virtual time passes in small turns, so that none runs away from the others.
class Party {
 public:
  using Condition = std::function<bool(Member&)>;

  /// They start in the lobby, connected.
  Party(const World& world, const std::vector<std::string>& names);

  Member& operator[](std::size_t index) const { return *members_.at(index); }
  std::size_t Size() const { return members_.size(); }
  /// Side by side.
  void Each(const std::function<void(Member&)>& act) const;
  /// Gives everyone turns until `holds` is true of `member`, or of all.
  void Until(Member& member, const Condition& holds, const char* turn = kTurn) const;
  void UntilAll(const Condition& holds, const char* turn = kTurn) const;
  /// SIGKILL; the later members move up.
  void Kill(std::size_t index);

 private:
  static constexpr const char* kTurn = "wait 0.1";

  std::vector<std::unique_ptr<Member>> members_;
};

}  // namespace olvex::test
