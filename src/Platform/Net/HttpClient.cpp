/*
 * Runs HTTP requests as coroutines over one curl multi handle. Sending sets up a transfer in the
 * coroutine's own frame and then waits frame by frame, while polling moves the transfers on and
 * marks those that curl reports done. The waiting coroutine sees the mark when it next resumes and
 * takes the answer. Without polling no transfer would get anywhere.
 */
#include "Platform/Net/HttpClient.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Settings.h"
#include "Platform/Net/Address.h"
#include "Platform/Task/Background.h"

namespace olvex {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;

long StallSeconds() { return Settings::Exists() ? Settings::Instance().StallSeconds() : kStallSeconds; }

}  // namespace

/// One request, attached to the client for as long as it lives.
class HttpClient::Transfer {
 public:
  // Keeps only a reference to `request`, and curl keeps pointers into it, so the request must
  // outlive the transfer. In `Send` both live in the coroutine's frame.
  Transfer(std::shared_ptr<void> multi, const HttpRequest& request) : multi_(std::move(multi)), request_(request) {
    // `Poll` gets from curl's handle back to this object by this pointer, so the object must not
    // move.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_NOSIGNAL, 1L);
    SetRoute();
    SetLimits();
    SetContent();
    // Finished at once, since curl would never report a handle that it did not take, and `Send`
    // would wait forever.
    if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // Runs before the members are destroyed, so the handle leaves the multi handle before it is
  // cleaned up.
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  void Finish(CURLcode result) { result_ = result; }
  bool IsFinished() const { return result_.has_value(); }

  void ReportProgress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // curl gives -1 for a length it does not know, which becomes 0 here.
    request_.onProgress(body_.size(), total > 0 ? static_cast<std::size_t>(total) : 0);
  }

  HttpResponse TakeResponse() {
    // `Receive` causes this result by refusing data beyond `maxBytes`.
    if (result_ == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
    if (result_ != CURLE_OK) return {.error = curl_easy_strerror(*result_)};
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and leaves the error empty; 404 gives "HTTP 404" and still keeps the body.
    return {static_cast<int>(status), std::move(body_), status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void SetRoute() {
    Set(CURLOPT_URL, request_.url.c_str());
    if (IsLoopbackUrl(request_.url)) Set(CURLOPT_PROXY, "");
    if (Settings::Exists() && !Settings::Instance().caFile.empty()) {
      Set(CURLOPT_CAINFO, Settings::Instance().caFile.c_str());
    }
    // A redirect would carry a password or a ticket to wherever it points.
    Set(CURLOPT_FOLLOWLOCATION, !request_.body && request_.headers.empty() ? 1L : 0L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  }

  void SetLimits() {
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
    // A stall limit below 10 seconds shortens the connecting too: 5 gives 5, 20 gives 10.
    Set(CURLOPT_CONNECTTIMEOUT, std::min(kConnectSeconds, StallSeconds()));
    // Less than one byte a second, for as long as the next limit says, counts as a stall.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, StallSeconds());
  }

  void SetContent() {
    // A header without a value removes curl's own, so that a larger POST does not wait for the
    // server's "100 Continue".
    AddHeader("Expect:");
    for (const auto& header : request_.headers) AddHeader(header.c_str());
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (!request_.body) return;
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    // curl does not copy the body; it reads from the request while sending.
    Set(CURLOPT_POSTFIELDS, request_.body->data());
  }

  // The list is released first, or `reset` would free the very list that was just extended.
  void AddHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than were offered makes curl abort the transfer. An answer of exactly
    // `maxBytes` still fits.
    if (self.body_.size() + size > self.request_.maxBytes) return 0;
    self.body_.append(data, size);
    return size;
  }

  std::shared_ptr<void> multi_;
  const HttpRequest& request_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  // Declared after the headers so that it is destroyed before them, as curl still points to the
  // list.
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string body_;
  std::optional<CURLcode> result_;
  OutsideWork work_;
};

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The deleter runs when the last owner lets go, be it the client or a transfer that outlives it.
  multi_.reset(curl_multi_init(), [](CURLM* multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  });
}

HttpClient::~HttpClient() = default;

void HttpClient::Poll() {
  // Each transfer holds a share, so a count of 1 means that none is running.
  if (multi_.use_count() == 1) return;
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  if (!IsAllowedUrl(request.url)) co_return HttpResponse{.error = "Not an HTTPS or loopback address"};
  Transfer transfer(Instance().multi_, request);
  while (!transfer.IsFinished()) {
    co_await NextFrame();
    if (request.onProgress) transfer.ReportProgress();
  }
  co_return transfer.TakeResponse();
}

Task<HttpResponse> HttpClient::Get(std::string url, double timeoutSeconds) {
  return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

Task<HttpResponse> HttpClient::PostJson(std::string url, std::string json) {
  return Send({.url = std::move(url), .body = std::move(json), .headers = {"Content-Type: application/json"}});
}

}  // namespace olvex
