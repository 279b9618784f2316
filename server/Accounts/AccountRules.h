#pragma once

#include <string_view>

namespace olvex::server {

// Each throws `ApiError` for a value that an account cannot have. Lengths count characters, not bytes.

/// An address that passes is safe in a mail header and as a command's argument.
void CheckEmail(std::string_view email);
void CheckPassword(std::string_view password);
void CheckDisplayName(std::string_view name);

}  // namespace olvex::server
