#pragma once

#include <string>
#include <string_view>

#include "Core/ApiError.h"
#include "Core/Params.h"

namespace olvex::server {

struct Request {
  enum class Method { Get, Post, Other };

  Method method = Method::Other;
  /// Percent-decoded.
  std::string path;
  std::string query;
  /// The header X-Authorization.
  std::string ticket;
  std::string body;
};

struct Response {
  int status = 200;
  std::string_view contentType = "text/plain; charset=utf-8";
  std::string body;
};

constexpr std::string_view kHtmlType = "text/html; charset=utf-8";

Response NotFound();
/// The backend's envelope around `data`.
Response Success(Json data);
Response Failure(const ApiError& error);

std::string PercentDecoded(std::string_view text);
/// A field of a query or of a posted form; empty when there is none.
std::string FormField(std::string_view form, std::string_view name);

}  // namespace olvex::server
