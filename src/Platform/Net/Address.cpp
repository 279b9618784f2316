/*
 * Splits host and port, and decides by a URL's scheme and host whether it may be requested.
 */
#include "Platform/Net/Address.h"

#include <charconv>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "Platform/Core/Handle.h"

namespace olvex {
namespace {

// curl's own parser decides, so that the host checked is the host connected to.
std::string UrlPart(const std::string& url, CURLUPart part) {
  const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
  // The handle frees curl's text only after the returned string has copied it.
  return Handle<char, curl_free>(text).get();
}

}  // namespace

std::optional<HostAndPort> ParseHostAndPort(std::string_view address) {
  const auto colon = address.find(':');
  if (colon == 0 || colon == address.npos) return std::nullopt;
  std::uint16_t port = 0;
  // A port that overflows, as in "host:70000", is an error; one with a tail, as in "host:80x",
  // leaves `end` short and is refused below.
  const auto [end, error] = std::from_chars(address.begin() + colon + 1, address.end(), port);
  if (error != std::errc() || end != address.end() || port == 0) return std::nullopt;
  return HostAndPort{std::string(address.substr(0, colon)), port};
}

std::string HostOfUrl(const std::string& url) { return UrlPart(url, CURLUPART_HOST); }

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = HostOfUrl(url);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  // curl keeps the brackets around an IPv6 host.
  return host == "localhost" || host == "[::1]";
}

bool IsAllowedUrl(const std::string& url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

}  // namespace olvex
