#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace olvex::server {

/// Slows the guessing of an address's password. It treats addresses with and without an account alike.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  /// The game sends a mistyped password five times, and a player may mistype twice.
  static constexpr int kFreeFailures = 10;

  bool Allows(const std::string& email, Clock::time_point now) const;
  void RecordFailure(const std::string& email, Clock::time_point now);
  void Forgive(const std::string& email);

 private:
  struct Failures {
    int count = 0;
    Clock::time_point last;
  };

  std::unordered_map<std::string, Failures> failures_;
  Clock::time_point nextSweep_;
};

}  // namespace olvex::server
