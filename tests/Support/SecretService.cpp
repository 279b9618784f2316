/*
 * Runs a private D-Bus session and a gnome-keyring daemon as child processes under a temporary
 * home, and questions them through gdbus, secret-tool and xdotool. The constructor writes the bus
 * configuration, starts the bus, stores the address it prints and then starts the keyring, which
 * finds the bus through that address. The bus lasts as long as the object, while the keyring can
 * be stopped and started on it repeatedly. The prompt helpers are static and need just a display.
 */
#include "Support/SecretService.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace olvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = "game.zorvik.Olvex";

/// A session bus that starts nothing but the keyring's prompter, so that no other Secret Service can step in.
std::string BusConfiguration(const fs::path& services) {
  // The socket goes into the parent of the service folder: services at H/bus/services make the bus
  // listen in H/bus.
  return fmt::format(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={}</listen>
  <servicedir>{}</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
)",
                     services.parent_path().string(), services.string());
}

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A string literal for gdbus. Nothing is escaped, so the text must hold no single quote.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

SecretService::SecretService(const std::string& display) : display_(display) {
  const fs::path services = home_ / "bus/services";
  fs::create_directories(services);
  for (const char* prompter : {"org.gnome.keyring.SystemPrompter", "org.gnome.keyring.PrivatePrompter"}) {
    const std::string file = std::string(prompter) + ".service";
    // Throws when the machine has no such prompter installed, which ends the construction before
    // any process starts.
    fs::copy_file(fs::path("/usr/share/dbus-1/services") / file, services / file);
  }
  WriteFile(home_ / "bus/session.conf", BusConfiguration(services));
  // Programs the bus activates, the prompters among them, inherit this environment with its
  // display and locale.
  bus_.emplace(std::vector<std::string>{"dbus-daemon", "--nofork", "--print-address=1",
                                        "--config-file=" + (home_ / "bus/session.conf").string()},
               Environment());
  // Has to be stored before Start, because Environment() hands it to the keyring and to each tool.
  address_ = bus_->ReadLine().value();
  Start();
}

SecretService::~SecretService() {
  // The keyring goes first, while the bus it is connected to still runs.
  Stop();
  bus_->Stop(SIGTERM);
}

// The home and XDG folders keep the keyring's files inside the temporary folder. The fixed locale
// keeps window titles in English, and IsPromptShown searches for one.
std::vector<std::string> SecretService::Environment() const {
  return {"HOME=" + home_.Path().string(),
          "XDG_DATA_HOME=" + (home_ / "data").string(),
          "XDG_CONFIG_HOME=" + (home_ / "config").string(),
          "XDG_RUNTIME_DIR=" + (home_ / "run").string(),
          "DISPLAY=" + display_,
          "WAYLAND_DISPLAY=",
          "LC_ALL=C.UTF-8",
          BusVariable()};
}

void SecretService::Start() {
  fs::create_directories(home_ / "run");
  fs::permissions(home_ / "run", fs::perms::owner_all);
  WriteFile(home_ / "password", kPassword);
  // exec puts the daemon in the shell's place, so Stop's signal reaches the daemon itself. The
  // password file's path arrives as $0, which spares quoting it in the script.
  keyring_.emplace(
      std::vector<std::string>{"sh", "-c",
                               "exec gnome-keyring-daemon --foreground --unlock --components=secrets <\"$0\"",
                               (home_ / "password").string()},
      Environment());
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The default alias names a collection path only once the daemon answers and has its collection,
  // so this waits for both.
  while (Call("ReadAlias", "default").find("/collection/") == std::string::npos) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("The keyring did not come up");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void SecretService::Reset() {
  Stop();
  // Deleted only after Stop, so that no running daemon still holds or rewrites these files.
  fs::remove_all(home_ / "data/keyrings");
  Start();
}

void SecretService::Stop() {
  if (keyring_) keyring_->Stop(SIGTERM);
  // Emptied so that a second Stop, such as the destructor's after a test's own, does nothing.
  keyring_.reset();
}

std::string SecretService::Call(const std::string& method, const std::string& arguments) const {
  ChildProcess gdbus({"gdbus", "call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                      "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service." + method, arguments},
                     Environment());
  return gdbus.ReadAll();
}

void SecretService::Lock() const {
  // The reply lists what was locked at once; a collection missing from it counts as a failure.
  if (Call("Lock", "['/org/freedesktop/secrets/collection/login']").find("/collection/login") == std::string::npos)
    throw std::runtime_error("The keyring did not lock");
}

std::optional<std::string> SecretService::Entry(const std::string& owner, const std::string& name) const {
  ChildProcess lookup({"secret-tool", "lookup", "xdg:schema", kSchema, "owner", owner, "name", name}, Environment());
  // Read to the end before Wait, so that the child cannot block on a full pipe.
  std::string secret = lookup.ReadAll();
  if (lookup.Wait() != 0) return std::nullopt;
  return secret;
}

int SecretService::Count(const std::string& owner) const {
  const std::string found =
      Call("SearchItems", fmt::format("{{'owner': {}, 'xdg:schema': {}}}", Quoted(owner), Quoted(kSchema)));
  int count = 0;
  // The reply lists unlocked and locked items by path, each path holding this part once: two
  // unlocked and one locked give 3.
  for (size_t at = 0; (at = found.find("/collection/", at)) != std::string::npos; ++at) ++count;
  return count;
}

bool SecretService::IsPromptShown(const std::string& display) {
  return ChildProcess({"xdotool", "search", "--name", "Unlock"}, {"DISPLAY=" + display}).Wait() == 0;
}

bool SecretService::AnswerPrompt(const std::string& display, bool unlocks, double seconds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!IsPromptShown(display)) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Keys sent to a window rather than typed would not count.
  const std::vector<std::string> environment{"DISPLAY=" + display};
  ChildProcess({"xdotool", "search", "--name", "Unlock", "windowfocus", "sleep", "0.2"}, environment).Wait();
  if (unlocks) ChildProcess({"xdotool", "type", "--delay", "20", kPassword}, environment).Wait();
  const bool answered = ChildProcess({"xdotool", "key", unlocks ? "Return" : "Escape"}, environment).Wait() == 0;
  // Lets the answered window vanish, so that a later IsPromptShown does not take it for a new one.
  // The wait ends at most about ten seconds past the limit, and the result stays true either way.
  while (answered && IsPromptShown(display) && std::chrono::steady_clock::now() < limit + std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return answered;
}

}  // namespace olvex::test
