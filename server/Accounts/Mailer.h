#pragma once

#include <filesystem>
#include <string>

#include "Core/Workers.h"

namespace olvex::server {

struct MailOptions {
  /// A sendmail-compatible program. Without one, each mail becomes a file in `outbox`.
  std::string command;
  std::filesystem::path outbox;
  std::string sender = "olvex@localhost";
};

/// Sends plain-text mail from a thread of its own.
class Mailer {
 public:
  Mailer(Loop& loop, MailOptions options) : options_(std::move(options)), thread_(loop, 1) {}

  /// `recipient` must have passed `CheckEmail`. Throws when the mail could not be handed over.
  Task<> Send(std::string recipient, std::string subject, std::string text);

 private:
  MailOptions options_;
  Workers thread_;
};

}  // namespace olvex::server
