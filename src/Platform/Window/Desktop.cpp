/*
 * Checks or encodes what the game passes in, then hands it to the current instance's virtual
 * functions. SDL's failures are logged, not thrown, so true from `OpenUrl` means that the address
 * was accepted, not that a browser opened.
 */
#include "Platform/Window/Desktop.h"

#include <algorithm>

#include <SDL.h>

#include "Platform/Core/Log.h"

namespace olvex {

bool Desktop::OpenUrl(std::string_view url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // Spaces and control characters are refused. Bytes are compared unsigned, so those of non-ASCII
  // characters pass.
  if (!isWeb || std::any_of(url.begin(), url.end(), [](unsigned char byte) { return byte <= ' '; })) {
    Log::Warning("Not a web address: {}", url);
    return false;
  }
  Instance().Open(std::string(url));
  return true;
}

void Desktop::OpenFolder(const std::filesystem::path& folder) {
  std::string url = "file://";
  for (const unsigned char byte : std::filesystem::absolute(folder).string()) {
    // Escapes byte by byte: a space becomes %20.
    url += std::isalnum(byte) || byte == '/' ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  Instance().Open(url);
}

void SystemDesktop::Copy(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

void SystemDesktop::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace olvex
