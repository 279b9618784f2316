#include "Result/Sharing/ResultShare.h"

#include <fmt/format.h>

#include "Common/Ui/ShareSheet.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Files.h"
#include "Platform/Task/Wait.h"
#include "Platform/Window/Screen.h"

namespace olvex::ResultShare {

std::string Boast(std::string_view subject, int score) {
  return fmt::format("{}{}でスコア{}を達成！", kFirstLine, subject, score);
}

std::string Boast(std::string_view songName, Difficulty eDiff, int score) {
  return Boast(fmt::format("{}[{}]", songName, Name(eDiff)), score);
}

const std::string& Link() { return Settings::Instance().sitePage; }

Task<> Share(std::string text) {
  const auto picture = Files::DataDirectory() / "screenShot.png";
  Files::Delete(picture);
  co_await NextFrame();
  if (!Files::Write(picture, Screen::CapturePng())) co_return;
  const auto outcome = co_await ShareSheet::Share(picture, std::move(text), Link());
  Log::Debug("Share result: {}, selected app: {}", outcome.result, outcome.selectedApp);
}

}  // namespace olvex::ResultShare
