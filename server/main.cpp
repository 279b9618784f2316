/*
 * Turns the command line into either a running server or one grant to a player. `AddServe` and
 * `AddGrant` bind options to structs that `Main` owns, and parsing fills them. `Serve` then
 * completes the defaults that depend on other options, sets the fault watcher, builds the
 * `Server`, prints its addresses and runs the loop until it stops. Exceptions end in `main` as one
 * line on standard error and exit code 1.
 */
#include <array>
#include <charconv>
#include <csignal>
#include <iostream>
#include <mutex>

#include <CLI/CLI.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Records/Grant.h"
#include "Server.h"
#include "Store/Database.h"

namespace olvex::server {
namespace {

// Splits at the last colon, since an IPv6 address has colons of its own. For `[::1]:8080` that
// colon is at 5: the port is 8080, the address `[::1]`, and cutting 5 - 2 = 3 characters from
// position 1 leaves `::1`.
void ReadListenAddress(const std::string& text, HttpOptions& http) {
  const auto colon = text.rfind(':');
  const char* end = text.data() + text.size();
  // Without a colon the range is empty, which `from_chars` reports as an error. Comparing `ptr`
  // with `end` also refuses digits with something after them, such as `80x`.
  const auto port = std::from_chars(colon == text.npos ? end : text.data() + colon + 1, end, http.port);
  if (port.ec != std::errc() || port.ptr != end) throw CLI::ValidationError("--listen", "must be ADDRESS:PORT");
  http.address = text.substr(0, colon);
  if (http.address.starts_with('[') && http.address.ends_with(']')) http.address = text.substr(1, colon - 2);
  if (http.address == "localhost") http.address = "127.0.0.1";
}

CLI::App& AddServe(CLI::App& app, ServerOptions& options, bool& untilInputEnds) {
  CLI::App& serve = *app.add_subcommand("serve", "Run the server; prints its addresses once it is ready");
  serve.add_option("--content", options.content, "The folder with sheets/, blobs/ and news/")
      ->required()
      ->check(CLI::ExistingDirectory);
  serve.add_option("--db", options.database, "The database, created when missing")->required();
  serve.add_option_function<std::string>(
      "--listen", [&](const std::string& text) { ReadListenAddress(text, options.http); },
      "ADDRESS:PORT for HTTP (default: a free port on 127.0.0.1)");
  serve.add_option("--rooms-port", options.roomsPort, "UDP port of the room service (default: a free one)");
  serve.add_option("--rooms-address", options.roomsAddress,
                   "IPv4 address of the room service (default: that of --listen)");
  auto* certificate =
      serve.add_option("--cert", options.http.certificate, "TLS certificate chain, PEM")->check(CLI::ExistingFile);
  auto* key = serve.add_option("--key", options.http.key, "TLS private key, PEM")->check(CLI::ExistingFile);
  // Each option needs the other, so giving only one of the two files is an error at parsing.
  certificate->needs(key);
  key->needs(certificate);
  serve.add_option("--public-url", options.publicUrl, "The address that links in mails and news point to");
  serve.add_option("--mail-command", options.mail.command, "A sendmail-compatible program for recovery mails");
  serve.add_option("--mail-from", options.mail.sender, "The sender of those mails")->capture_default_str();
  serve.add_option("--outbox", options.mail.outbox,
                   "Where mails go without a command (default: outbox/ beside the database)");
  serve.add_flag("--until-input-ends", untilInputEnds,
                 "Stop when standard input is closed, and tell a full or read-only disk or a damaged database on "
                 "standard output");
  return serve;
}

void AddGrant(CLI::App& app, GrantOptions& options) {
  CLI::App& grant = *app.add_subcommand("grant", "Credit yellow boxes to a player, or set the debug record");
  grant.add_option("--db", options.database, "The database")->required()->check(CLI::ExistingFile);
  grant.add_option("--email", options.email, "The player's address")->required();
  grant.add_option("--yellow", options.yellowBoxes, "Yellow boxes to add")->check(CLI::Range(0, 1'000'000'000));
  grant.add_flag("--debug", options.debug, "Show the player unreleased songs");
}

// Changes settings of the whole process, so it has to run before a database or outbox is created
// and before the server's threads start.
void PrepareProcess() {
  // The database and the outbox hold personal data.
  umask(S_IRWXG | S_IRWXO);
  // Writing to a connection that the other side has closed then returns an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // Open sockets count against the soft limit, which a process may raise up to the hard one
    // without privileges. A failure here is ignored and leaves the limit as it was.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

void Serve(ServerOptions options, bool untilInputEnds) {
  if (options.roomsAddress.empty()) {
    // The room service speaks IPv4 only.
    const std::string& address = options.http.address;
    // The IPv6 loopback and wildcard addresses become their IPv4 counterparts; any other address
    // is passed on as it is.
    options.roomsAddress = address == "::1" ? "127.0.0.1" : address == "::" ? "0.0.0.0" : address;
  }
  // A database at `data/olvex.db` puts the mails in `data/outbox`.
  if (options.mail.outbox.empty()) options.mail.outbox = options.database.parent_path() / "outbox";
  while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();

  // Declared before the server, so that it outlives the services that hold a reference to it.
  Loop loop;
  // The watcher has to be in place before `Server` opens the database, or a fault during opening
  // would go untold.
  if (untilInputEnds) {
    loop.StopWhenInputEnds();
    // The game that started this server shows the player why their data folder cannot take its records.
    WatchDiskFaults([](DiskFault fault) {
      // The loop's thread and the store's thread can both meet a fault, so the lock keeps their
      // lines from mixing.
      static std::mutex output;
      const std::scoped_lock lock(output);
      // Indexed by the value of `DiskFault`, so the order must match the enum: `Full` is 0,
      // `ReadOnly` 1, `Damaged` 2. `std::endl` flushes, so a program reading through a pipe gets
      // the line at once.
      constexpr std::array kLines{R"({"fault":"full"})", R"({"fault":"read-only"})", R"({"fault":"damaged"})"};
      std::cout << kLines.at(static_cast<size_t>(fault)) << std::endl;
    });
  }
  Server server(loop, options);
  // Printed only after construction, when ports given as 0 have been replaced by real ones.
  std::cout << server.Addresses() << std::endl;
  loop.Run();
}

int Main(int argc, char** argv) {
  CLI::App app("The accounts, records, leaderboards, files and rooms of ZORVIK Olvex", "olvex-server");
  // Exactly one subcommand is required, so when `serve` was not parsed, it was `grant`.
  app.require_subcommand(1);
  // Lets an option of the main command, such as `--config`, also stand after the subcommand.
  app.fallthrough();
  app.set_config("--config", "", "A TOML file of options, under [serve]");
  app.allow_config_extras(CLI::config_extras_mode::error);
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("olvex-server: {}\n", error.what()); });

  ServerOptions serverOptions;
  GrantOptions grantOptions;
  bool untilInputEnds = false;
  const CLI::App& serve = AddServe(app, serverOptions, untilInputEnds);
  AddGrant(app, grantOptions);
  // Returns from `Main` with CLI11's exit code on a parse error and also after `--help`, so
  // nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  PrepareProcess();
  if (serve.parsed()) {
    Serve(serverOptions, untilInputEnds);
  } else {
    const int balance = Grant(grantOptions);
    std::cout << grantOptions.email << " has " << balance << " yellow boxes\n";
  }
  return 0;
}

}  // namespace
}  // namespace olvex::server

int main(int argc, char** argv) {
  try {
    return olvex::server::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "olvex-server: " << error.what() << '\n';
    return 1;
  }
}
