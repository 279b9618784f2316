#include "journeys/Game.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace olvex::test {
namespace {

using nlohmann::json;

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

Game::Game(std::vector<std::string> options, std::vector<std::string> launcher)
    : options_(std::move(options)), launcher_(std::move(launcher)) {
  Start();
}

Game::~Game() {
  try {
    Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

void Game::Start() {
  std::vector<std::string> command = launcher_;
  command.insert(command.end(), {BuildFolder() / "bin/olvex-drive", "--data-dir", DataDirectory()});
  command.insert(command.end(), options_.begin(), options_.end());
  process_.emplace(command, std::vector<std::string>{"LANGUAGE=", "LC_ALL=en_US.UTF-8",
                                                     "XDG_STATE_HOME=" + (home_ / "state").string()});
}

void Game::Quit() {
  if (!process_ || failed_) return;
  const json last = Dump();
  EXPECT_EQ(last["faults"], 0);
  EXPECT_EQ(last["missingPictures"], 0);
  EXPECT_EQ(process_->Wait(), 0);
}

void Game::InstallSongs() const {
  const std::filesystem::path blobs = BuildFolder() / "content/server/blobs";
  std::filesystem::create_directories(DataDirectory() / "Datas/sdFiles");
  std::ifstream list(blobs / "filelist-min/FileList");
  for (std::string path, size, digest; list >> path >> size >> digest;) {
    const std::filesystem::path file = DataDirectory() / "Datas" / path;
    std::filesystem::create_symlink(blobs / "songdatas" / file.filename(), file);
  }
}

void Game::Restart() {
  Quit();
  Start();
}

void Game::Kill() {
  process_->Stop(SIGKILL);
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
  json answer;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines >> std::ws, line);) {
    answer = Ask(line);
    if (answer["ok"]) continue;
    failed_ = true;
    throw std::runtime_error(line + ": " + answer["error"].get<std::string>() +
                             "\nOn screen: " + TextsUnder(Ask("dump"), ""));
  }
  return answer;
}

json Game::Find(std::string_view name) {
  const json dump = Dump();
  for (const json& object : dump["objects"]) {
    if (HasName(object, name)) return object;
  }
  return nullptr;
}

std::string Game::TextOf(std::string_view name) {
  const json object = Find(name);
  if (object.is_null()) return "(no " + std::string(name) + " is visible)";
  return object.contains("text") ? object["text"].get<std::string>()
                                 : TextsUnder(Dump(), object["path"].get<std::string>() + "/");
}

bool Game::Reads(std::string_view text) { return TextsUnder(Dump(), "").find(text) != std::string::npos; }

}  // namespace olvex::test
