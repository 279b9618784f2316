#pragma once

#include <stdexcept>
#include <string>

namespace olvex::server {

struct ErrorKind {
  int httpCode;
  const char* status;
  const char* name;
  int code;
};

constexpr ErrorKind kInvalidParams{400, "BadRequest", "InvalidParams", 1000};
constexpr ErrorKind kEmailAddressNotAvailable{400, "BadRequest", "EmailAddressNotAvailable", 1006};
constexpr ErrorKind kNameNotAvailable{400, "BadRequest", "NameNotAvailable", 1058};
constexpr ErrorKind kNotAuthenticated{401, "Unauthorized", "NotAuthenticated", 1074};
constexpr ErrorKind kInvalidEmailOrPassword{400, "BadRequest", "InvalidEmailOrPassword", 1142};
constexpr ErrorKind kRateLimitExceeded{429, "TooManyRequests", "APIClientRequestRateLimitExceeded", 1199};
constexpr ErrorKind kUnknownOperation{404, "NotFound", "InvalidParams", 1000};
constexpr ErrorKind kTooLarge{413, "PayloadTooLarge", "InvalidParams", 1000};
constexpr ErrorKind kInternalError{500, "InternalServerError", "InternalServerError", 1110};

/// A refusal that the caller is told about, message and all.
class ApiError : public std::runtime_error {
 public:
  ApiError(const ErrorKind& errorKind, const std::string& message) : runtime_error(message), kind(errorKind) {}

  ErrorKind kind;
};

/// Refuses the request as `InvalidParams` unless `condition` holds.
inline void Require(bool condition, const char* message) {
  if (!condition) throw ApiError(kInvalidParams, message);
}

}  // namespace olvex::server
