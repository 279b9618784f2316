#include "Result/Sharing/ResultShare.h"

#include <fmt/format.h>

#include "Common/Ui/ShareScreen.h"
#include "Platform/Core/Settings.h"

namespace olvex::ResultShare {

std::string Boast(std::string_view subject, int score) {
  return fmt::format("{}{}でスコア{}を達成！", kFirstLine, subject, score);
}

std::string Boast(std::string_view songName, Difficulty eDiff, int score) {
  return Boast(fmt::format("{}[{}]", songName, Name(eDiff)), score);
}

const std::string& Link() { return Settings::Instance().sitePage; }

Task<> Share(std::string text) { return ShareScreen(std::move(text)); }

}  // namespace olvex::ResultShare
