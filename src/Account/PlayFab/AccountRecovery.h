#pragma once

#include <string>

namespace olvex {

/// Asks the backend to mail a password-reset link to `email`. Returns at once; the outcome is only logged.
void RequestRecoveryMail(std::string email);

}  // namespace olvex
