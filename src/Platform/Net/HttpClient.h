#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Service.h"
#include "Platform/Task/Task.h"

namespace olvex {

struct HttpRequest {
  std::string url;
  /// A request with a body is a POST, one without a GET.
  std::optional<std::string> body;
  /// Each as "Name: value".
  std::vector<std::string> headers;
  /// Real seconds for the whole transfer. With 0 only a transfer that stalls, as `server.stall_seconds` says, is given
  /// up.
  double timeoutSeconds = 0;
  std::size_t maxBytes = std::size_t{64} << 20;
  /// Told once a frame how many bytes have come, and of how many (0 while unknown).
  std::function<void(std::size_t received, std::size_t total)> onProgress;
};

struct HttpResponse {
  /// 0 when no whole answer came.
  int status = 0;
  std::string body;
  /// What went wrong, an error status included; empty on success.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// Makes HTTP requests without ever blocking the main loop. Failures are answers, not exceptions, and destroying a
/// request's task abandons the transfer.
class HttpClient : public Service<HttpClient> {
 public:
  HttpClient();
  ~HttpClient();

  /// Moves every transfer on. Call it once a frame, before tasks resume.
  void Poll();

  static Task<HttpResponse> Send(HttpRequest request);
  static Task<HttpResponse> Get(std::string url, double timeoutSeconds = 0);
  static Task<HttpResponse> PostJson(std::string url, std::string json);

 private:
  class Transfer;

  // Shared with the transfers, whose tasks may be destroyed after the client.
  std::shared_ptr<void> multi_;
};

}  // namespace olvex
