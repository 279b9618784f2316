/*
 * Checks the texts that make up an account, joining all conditions on one into a single Require,
 * so that a refusal carries one message whichever condition failed.
 */
#include "Accounts/AccountRules.h"

#include <algorithm>

#include "Core/ApiError.h"

namespace olvex::server {
namespace {

bool HasLength(std::string_view utf8, int min, int max) {
  // Skips UTF-8 continuation bytes, which look like 10xxxxxx: "é" is C3 A9 and counts once.
  const auto length = std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
  return length >= min && length <= max;
}

bool IsPrintable(std::string_view text) {
  // Unsigned, so that bytes of 0x80 and up do not turn negative and pass for control characters.
  return std::ranges::none_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace

void CheckEmail(std::string_view email) {
  const auto at = email.find('@');
  // Exactly one @ with something on both sides, so "a@b" is the shortest that passes. A leading
  // dash could be taken for an option by a mail command.
  Require(HasLength(email, 3, 254) && at != email.npos && at == email.rfind('@') && at > 0 && at + 1 < email.size() &&
              IsPrintable(email) && email.find_first_of(" <>()[],;:\\\"|/") == email.npos && !email.starts_with('-'),
          "The e-mail address is not valid");
}

void CheckPassword(std::string_view password) {
  Require(HasLength(password, 6, 100), "The password must have 6 to 100 characters");
}

void CheckDisplayName(std::string_view name) {
  Require(HasLength(name, 3, 25) && IsPrintable(name), "The display name must have 3 to 25 printable characters");
}

}  // namespace olvex::server
