/*
 * Builds the HTTP answers and takes apart URL-encoded text. Success and Failure fill similar JSON
 * envelopes for JsonResponse, and the status there equals the code in the body. FormField cuts out
 * a raw value and leaves its escapes to PercentDecoded.
 */
#include "Http/Message.h"

#include <algorithm>
#include <charconv>

namespace olvex::server {
namespace {

Response JsonResponse(int status, const Json& body) {
  // The replace handler turns invalid UTF-8 into U+FFFD, where the default would throw.
  return {status, "application/json", body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

Response NotFound() { return {.status = 404, .body = "Not found\n"}; }

Response Success(Json data) {
  Json body;
  body["code"] = 200;
  body["status"] = "OK";
  body["data"] = std::move(data);
  return JsonResponse(200, body);
}

Response Failure(const ApiError& error) {
  return JsonResponse(error.kind.httpCode, {{"code", error.kind.httpCode},
                                            {"status", error.kind.status},
                                            {"error", error.kind.name},
                                            {"errorCode", error.kind.code},
                                            {"errorMessage", error.what()}});
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be hex: %41 becomes A, while %4g stays as it is.
    const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    decoded += isEscape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

std::string FormField(std::string_view form, std::string_view name) {
  while (!form.empty()) {
    const std::string_view field = form.substr(0, form.find('&'));
    if (field.starts_with(name) && field.substr(name.size()).starts_with('=')) {
      std::string value(field.substr(name.size() + 1));
      // Must come before decoding, so that an escaped plus survives: a+b%2Bc gives "a b+c".
      std::ranges::replace(value, '+', ' ');
      return PercentDecoded(value);
    }
    form.remove_prefix(std::min(field.size() + 1, form.size()));
  }
  return {};
}

}  // namespace olvex::server
