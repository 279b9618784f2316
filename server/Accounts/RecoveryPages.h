#pragma once

#include "Accounts/Recovery.h"
#include "Http/Message.h"

namespace olvex::server {

/// The web form that asks for a recovery mail.
Task<Response> RecoverPage(Recovery& recovery, const Request& request);

/// The web form that the mail links to.
Task<Response> ResetPage(Recovery& recovery, const Request& request);

}  // namespace olvex::server
