/*
 * Runs several game devices at once for tests of shared rooms. Each Member owns a game and a
 * background thread that gives it a short turn about every 200 ms, and one mutex keeps those turns
 * apart from the test's own commands. Party starts its members in parallel and hands out turns to
 * all of them until a condition holds.
 */
#include "journeys/Party.h"

#include <algorithm>
#include <future>

namespace olvex::test {

using namespace std::chrono_literals;

Member::Member(const World& world, const std::string& playerName) : name(playerName), game_(world, {}, playerName) {
  game_.Do("press Online\npress MultiPlay\nuntil tappable CreateRoom");
  // Started last, because the lines above use the game without the lock.
  pulse_ = std::jthread([this](const std::stop_token& stop) { KeepAlive(stop); });
}

// The try block spans the whole function, since an exception that left the thread would terminate
// the process. Here it becomes a test failure with the member's name.
void Member::KeepAlive(const std::stop_token& stop) try {
  for (; !stop.stop_requested(); std::this_thread::sleep_for(200ms)) Do("wait 0.005");
} catch (const std::exception& error) {
  ADD_FAILURE() << name << ": " << error.what();
}

nlohmann::json Member::Do(std::string_view script) {
  const std::scoped_lock lock(mutex_);
  return game_.Do(script);
}

bool Member::Sees(std::string_view object) {
  const std::scoped_lock lock(mutex_);
  return game_.Sees(object);
}

bool Member::Reads(std::string_view text) {
  const std::scoped_lock lock(mutex_);
  return game_.Reads(text);
}

std::string Member::TextOf(std::string_view object) {
  const std::scoped_lock lock(mutex_);
  return game_.TextOf(object);
}

std::vector<std::string> Member::TextsOf(std::string_view object) {
  std::vector<nlohmann::json> found = Do("dump")["objects"];
  // The added slash makes whole path parts match: "Name" finds "Row/Name" but not "Row/UserName".
  std::erase_if(found, [&](const auto& it) { return !it.value("path", "").ends_with("/" + std::string(object)); });
  std::ranges::sort(found, {}, [](const auto& it) { return it["rect"]; });
  std::vector<std::string> texts;
  texts.reserve(found.size());
  for (const auto& it : found) texts.push_back(it.value("text", ""));
  return texts;
}

void Member::Kill() {
  // Assigning an empty jthread asks the old thread to stop and joins it, so no turn is running
  // when the game is killed. The caller must not hold the lock from Freeze here, or the join could
  // wait for a thread that waits for that lock.
  pulse_ = {};
  game_.Kill();
}

Party::Party(const World& world, const std::vector<std::string>& names) {
  std::vector<std::future<std::unique_ptr<Member>>> starting;
  starting.reserve(names.size());
  for (const std::string& name : names) {
    starting.push_back(std::async(std::launch::async, [&] { return std::make_unique<Member>(world, name); }));
  }
  // Collected in the order of the names, so an index into the party matches the list. A failed
  // start is rethrown here.
  for (auto& member : starting) members_.push_back(member.get());
}

void Party::Each(const std::function<void(Member&)>& act) const {
  std::vector<std::future<void>> acts;
  acts.reserve(members_.size());
  for (const auto& member : members_) acts.push_back(std::async(std::launch::async, act, std::ref(*member)));
  // Waits for each act and rethrows what it threw.
  for (auto& done : acts) done.get();
}

void Party::Until(Member& member, const Condition& holds, const char* turn) const {
  // Only so that a fault ends in a message.
  const auto limit = std::chrono::steady_clock::now() + 2min;
  while (!holds(member)) {
    if (std::chrono::steady_clock::now() > limit) {
      throw std::runtime_error(member.name + " waited in vain in " + member.Scene() + ": " + member.TextOf("Page"));
    }
    Each([&](Member& each) { each.Do(turn); });
  }
}

void Party::UntilAll(const Condition& holds, const char* turn) const {
  // Members are waited for one after another and not checked again, so this suits conditions that
  // stay true once met.
  for (const auto& member : members_) Until(*member, holds, turn);
}

void Party::Kill(std::size_t index) {
  members_.at(index)->Kill();
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace olvex::test
