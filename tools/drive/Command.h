#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace olvex::drive {

/// The words of a command line. Asking for one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }
  /// Up to the next space; or, in double quotes, with spaces.
  std::string Word();
  double Number();
  double Seconds();
  /// Everything that is left, which has to be something.
  std::string Rest();

 private:
  std::string_view rest_;
};

/// One use of a command.
struct Call {
  Driver& driver;
  Arguments arguments;
  /// The command adds its fields to this.
  nlohmann::json answer{{"ok", true}};
};

using Command = std::function<void(Call&)>;
/// By name, which may be two words: "until scene".
using Commands = std::map<std::string, Command, std::less<>>;

void AddMonkeyCommand(Commands& commands);
void AddStartCommands(Commands& commands);
void AddGalleryCommand(Commands& commands);
void AddTimeCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddScreenCommands(Commands& commands);
void AddPlayCommands(Commands& commands);
void AddEightCommands(Commands& commands);

/// The clock of the running play, or of the last one.
float PlayClock();

/// Runs one line and gives its answer.
nlohmann::json Execute(Driver& driver, std::string_view line);

}  // namespace olvex::drive
