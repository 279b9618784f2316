#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Core/Loop.h"
#include "Http/Message.h"

namespace olvex::server {

struct HttpOptions {
  std::string address = "127.0.0.1";
  /// 0 for any free one.
  std::uint16_t port = 0;
  /// PEM files. Without them the server speaks plain HTTP, and only on loopback.
  std::filesystem::path certificate;
  std::filesystem::path key;
};

/// Accepts HTTP/1.1 connections and bounds what each may cost in time and memory.
class HttpServer {
 public:
  /// The request outlives the task. An `ApiError` that escapes becomes the answer, any other error a 500.
  using Handler = std::function<Task<Response>(const Request&)>;

  HttpServer(Loop& loop, const HttpOptions& options, Handler handler);
  ~HttpServer();

  /// Scheme, address and port.
  std::string Url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace olvex::server
