/*
 * Counts failed logins for each address and, past the free ones, makes the next attempt wait,
 * twice as long after each further failure up to a limit.
 */
#include "Accounts/LoginThrottle.h"

#include <algorithm>
#include <cctype>

namespace olvex::server {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxDoublings = 6;
constexpr auto kMemory = 15min;

std::string Folded(std::string email) {
  // Folding keeps a change of capitals from starting a new count. The cast is needed because
  // tolower is undefined for negative values.
  for (char& letter : email) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return email;
}

}  // namespace

bool LoginThrottle::Allows(const std::string& email, Clock::time_point now) const {
  const auto entry = failures_.find(Folded(email));
  if (entry == failures_.end() || entry->second.count <= kFreeFailures) return true;
  // The 11th failure costs 2 seconds, the 12th 4, and from the 16th on it stays at 64.
  return now >= entry->second.last + 1s * (1 << std::min(entry->second.count - kFreeFailures, kMaxDoublings));
}

void LoginThrottle::RecordFailure(const std::string& email, Clock::time_point now) {
  if (now >= nextSweep_) {
    // The memory of 15 minutes outlasts the longest wait, so a sweep never frees an address that
    // must still wait.
    std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last > kMemory; });
    nextSweep_ = now + 1min;
  }
  Failures& failures = failures_[Folded(email)];
  failures = {failures.count + 1, now};
}

void LoginThrottle::Forgive(const std::string& email) { failures_.erase(Folded(email)); }

}  // namespace olvex::server
