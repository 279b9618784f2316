#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olvex {

struct HostAndPort {
  std::string host;
  std::uint16_t port = 0;
};

std::optional<HostAndPort> ParseHostAndPort(std::string_view address);

/// Empty when `url` is malformed.
std::string HostOfUrl(const std::string& url);

bool IsLoopbackUrl(const std::string& url);

/// HTTPS to anywhere, or plain HTTP that stays on this machine.
bool IsAllowedUrl(const std::string& url);

}  // namespace olvex
