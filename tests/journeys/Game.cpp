/*
 * Talks to a driver process in lines: a command goes out, one line of JSON comes back. Do splits a
 * script through RunScript and sends each line with Ask, while the lookups take a new dump and
 * search its list of visible objects. A command that fails or a process that dies sets failed_,
 * which tells Quit to leave out the closing checks. RunScript and the functions on dumps know
 * nothing of the process, so other kinds of game can use them too.
 */
#include "journeys/Game.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace olvex::test {
using nlohmann::json;

namespace {

// The added slashes make whole path parts match: "Life" fits "Summary/Life" and a bare "Life", but
// not "Summary/MaxLife".
bool HasName(const json& object, std::string_view name) {
  return ("/" + object["path"].get<std::string>()).ends_with("/" + std::string(name));
}

std::string TextsUnder(const json& dump, const std::string& path) {
  std::string texts;
  for (const json& object : dump["objects"]) {
    if (object.value("text", "").empty() || !object["path"].get<std::string>().starts_with(path)) continue;
    texts += (texts.empty() ? "" : "|") + object["text"].get<std::string>();
  }
  return texts;
}

}  // namespace

json RunScript(std::string_view script, const std::function<json(const std::string&)>& ask) {
  json answer;
  std::istringstream lines{std::string(script)};
  // Skipping white space first drops indents and blank lines, so a script may end in a newline. A
  // script with no command gives a null answer.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    answer = ask(line);
    if (answer["ok"]) continue;
    throw std::runtime_error(line + ": " + answer["error"].get<std::string>() +
                             "\nOn screen: " + TextsUnder(ask("dump"), ""));
  }
  return answer;
}

json FindIn(const json& dump, std::string_view name) {
  for (const json& object : dump["objects"]) {
    if (HasName(object, name)) return object;
  }
  return nullptr;
}

std::string TextIn(const json& dump, std::string_view name) {
  const json object = FindIn(dump, name);
  if (object.is_null()) return "(no " + std::string(name) + " is visible)";
  // The slash at the end keeps the texts of "Cell 10" out of those of "Cell 1".
  return object.contains("text") ? object["text"].get<std::string>()
                                 : TextsUnder(dump, object["path"].get<std::string>() + "/");
}

bool ReadsIn(const json& dump, std::string_view text) { return TextsUnder(dump, "").find(text) != std::string::npos; }

void InstallSongs(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path blobs = BuildFolder() / "content/server/blobs";
  std::filesystem::create_directories(dataDirectory / "Datas/sdFiles");
  std::ifstream list(blobs / "filelist-min/FileList");
  for (std::string path, size, digest; list >> path >> size >> digest;) {
    const std::filesystem::path file = dataDirectory / "Datas" / path;
    // The file is only a link, so a test that removes it leaves the built content whole. A link
    // that already exists makes this throw.
    std::filesystem::create_symlink(blobs / "songdatas" / file.filename(), file);
  }
}

Game::Game(std::vector<std::string> options, std::vector<std::string> launcher)
    : options_(std::move(options)), launcher_(std::move(launcher)) {
  Start();
}

Game::~Game() {
  // An exception must not leave a destructor, as that would end the whole test program. It becomes
  // a test failure instead.
  try {
    Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

void Game::Start() {
  std::vector<std::string> command = launcher_;
  // The launcher comes first and these three follow it, so a launcher ending in `sh -c script`
  // sees the driver as $0 and the data directory as $2.
  command.insert(command.end(), {BuildFolder() / "bin/olvex-drive", "--data-dir", DataDirectory()});
  command.insert(command.end(), options_.begin(), options_.end());
  process_.emplace(command, std::vector<std::string>{"LANGUAGE=", "LC_ALL=en_US.UTF-8",
                                                     "XDG_STATE_HOME=" + (home_ / "state").string()});
}

void Game::Quit() {
  // After Kill there is no process to ask, and after a failed command the driver's exit status is
  // not 0 anyway.
  if (!process_ || failed_) return;
  const json last = Dump();
  EXPECT_EQ(last["faults"], 0);
  EXPECT_EQ(last["missingPictures"], 0);
  EXPECT_EQ(process_->Wait(), 0);
}

void Game::InstallSongs() const { test::InstallSongs(DataDirectory()); }

void Game::Restart() {
  Quit();
  Start();
}

void Game::Kill() {
  process_->Stop(SIGKILL);
  // With the process gone, Quit returns at once and Restart goes straight to Start.
  process_.reset();
}

json Game::Ask(const std::string& command) {
  process_->WriteLine(command);
  const auto line = process_->ReadLine();
  if (line) return json::parse(*line);
  failed_ = true;
  throw std::runtime_error("The game died during: " + command);
}

json Game::Do(std::string_view script) {
  try {
    return RunScript(script, [this](const std::string& command) { return Ask(command); });
  } catch (const std::runtime_error&) {
    failed_ = true;
    throw;
  }
}

json Game::Find(std::string_view name) { return FindIn(Dump(), name); }

std::string Game::TextOf(std::string_view name) { return TextIn(Dump(), name); }

bool Game::Reads(std::string_view text) { return ReadsIn(Dump(), text); }

}  // namespace olvex::test
