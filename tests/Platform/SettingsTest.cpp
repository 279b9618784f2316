/*
 * Checks how a settings file and the server's address combine, and how a bad file is reported.
 * Values named in the file win, and the others are derived from the server given last.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Platform/Core/Settings.h"
#include "Support/Folders.h"

namespace olvex {
namespace {

TEST(Settings, AFileOverridesWhatItNamesAndTheRestFollowsTheServer) {
  const test::TempFolder folder;
  // The stream is a temporary, so the file is written and closed before Settings reads it.
  std::ofstream(folder / "my.toml") << "[files]\nglobal_url = 'https://cdn.example/'\n";
  Settings settings(folder / "my.toml");
  settings.UseServer("http://127.0.0.1:1");
  settings.UseServer("https://olvex.example/");
  // The file's address survives both UseServer calls and loses its trailing slash.
  EXPECT_EQ(settings.globalFileUrl, "https://cdn.example");
  EXPECT_EQ(settings.japanFileUrl, "https://olvex.example");
  EXPECT_EQ(settings.creditsPage, "https://olvex.example/web/credits.html");
  // Plain http is accepted for the loopback address above but not for another host.
  EXPECT_THROW(settings.UseServer("http://olvex.example"), std::runtime_error);
}

TEST(Settings, ABadOneIsNamedInOneLine) {
  const test::TempFolder folder;
  // The type is checked as well as the content: a bare number is refused where a text is expected.
  // The port 70000 exceeds the largest possible, 65535.
  const std::pair<const char*, const char*> cases[] = {
      {"[files\n", "my.toml:1:"},
      {"files.pepper = 'x'", "files.pepper is not a setting"},
      {"score_tool.pin = 7351", "score_tool.pin must be a text"},
      {"score_tool.pin = '73x1'", "score_tool.pin must be four digits"},
      {"backend.url = 'http://example.org'", "backend.url must be an https://"},
      {"pages.store = 'file:///etc/passwd'", "pages.store must be a web address"},
      {"server.rooms = 'example.org:70000'", "HOST:PORT"},
      {"server.stall_seconds = '0'", "server.stall_seconds must be a whole number"},
      {"server.stall_seconds = '2.5'", "server.stall_seconds must be a whole number"},
  };
  for (const auto& [text, message] : cases) {
    std::ofstream(folder / "my.toml") << text;
    EXPECT_THAT(
        [&] { Settings settings(folder / "my.toml"); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(testing::HasSubstr(message), Not(testing::HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace olvex
