#pragma once

#include <map>
#include <string_view>

namespace olvex::fuzz {

/// Hands bytes from outside to one of the readers, and uses what it made of them. It may refuse them in its ordinary
/// way; anything else that escapes is a fault.
using Target = void (*)(std::string_view bytes);

/// By the name of their folder in tests/Fuzz/corpus.
const std::map<std::string_view, Target>& Targets();

void Http(std::string_view bytes);
void RoomMessage(std::string_view bytes);

}  // namespace olvex::fuzz
