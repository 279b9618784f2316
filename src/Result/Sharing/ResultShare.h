#pragma once

#include <string>
#include <string_view>

#include "Common/System/Difficulty.h"
#include "Platform/Task/Task.h"

/// What every result screen tells the world, and how.
namespace olvex::ResultShare {

inline constexpr std::string_view kFirstLine = "#ZORVIK_Olvex \n";

/// The hashtag line and the boast, which is left without its line feed.
std::string Boast(std::string_view subject, int score);
std::string Boast(std::string_view songName, Difficulty eDiff, int score);
/// The address that follows a copied text.
const std::string& Link();

/// Offers a picture of the screen, `text` and the link on the share sheet, and ends when that closes.
Task<> Share(std::string text);

}  // namespace olvex::ResultShare
