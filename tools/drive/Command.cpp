/*
 * Turns a line of text into a command call and its JSON answer. Execute wraps the line in
 * Arguments, Choose takes the name off its front and looks it up in a table that is filled once,
 * on first use, and the command then reads the remaining words itself. A standard exception on
 * that path ends up as an answer with "ok" false and its message.
 */
#include "drive/Command.h"

#include <charconv>

namespace olvex::drive {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  // For text of blanks alone the search gives npos, and the minimum turns that into removing all
  // of it.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // On empty text npos + 1 wraps round to 0, so the result is empty too.
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

const Commands& AllCommands() {
  static const Commands all = [] {
    Commands commands;
    AddMonkeyCommand(commands);
    AddStartCommands(commands);
    AddGalleryCommand(commands);
    AddTimeCommands(commands);
    AddInputCommands(commands);
    AddScreenCommands(commands);
    AddPlayCommands(commands);
    AddEightCommands(commands);
    return commands;
  }();
  return all;
}

const Command& Choose(Arguments& arguments) {
  std::string name = arguments.Word();
  // A second word is taken only when the first is no command by itself: "until scene X" looks up
  // "until scene" and leaves X. A two-word name therefore cannot be reached if its first word is
  // also a command.
  if (!AllCommands().contains(name) && !arguments.IsEmpty()) name += " " + arguments.Word();
  const auto command = AllCommands().find(name);
  if (command == AllCommands().end()) throw std::runtime_error("Unknown command: " + name);
  return command->second;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string Arguments::Word() {
  if (rest_.empty()) throw std::runtime_error("An argument is missing");
  const bool quoted = rest_.front() == '"';
  if (quoted) rest_.remove_prefix(1);
  std::string word(rest_.substr(0, rest_.find(quoted ? '"' : ' ')));
  // Skips the word and the one character that ended it, a space or the closing quote; the minimum
  // covers a word that ran to the end.
  rest_ = Trimmed(rest_.substr(std::min(word.size() + 1, rest_.size())));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  double value = 0;
  // std::from_chars takes no leading plus, so the comparison, worth 1 when there is one, steps
  // over it.
  const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), value);
  // The comparison is negated so that NaN, for which it is false, is refused as well.
  if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e9)) {
    throw std::runtime_error("Not a number: " + word);
  }
  return value;
}

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw std::runtime_error("Time cannot run backwards");
  return seconds;
}

std::string Arguments::Rest() {
  if (rest_.empty()) throw std::runtime_error("An argument is missing");
  return std::string(std::exchange(rest_, {}));
}

nlohmann::json Execute(Driver& driver, std::string_view line) {
  try {
    // Arguments only views the line, so the line has to outlive the call.
    Call call{driver, Arguments(line)};
    Choose(call.arguments)(call);
    return call.answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace olvex::drive
