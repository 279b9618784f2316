#include "drive/Command.h"
#include "drive/EightPlayer.h"

namespace olvex::drive {
namespace {

EightGameManager& RunningGame() {
  auto* game = Scene::Find<EightGameManager>("EightGameManager");
  if (game == nullptr) throw std::runtime_error("No Eight play is running in " + Scene::Name());
  return *game;
}

/// Taps the notes until `isDone` or the end of the scene. True while the play goes on.
bool TapUntil(Driver& driver, float lateness, const std::function<bool()>& isDone) {
  const Ref<EightGameManager> game = &RunningGame();
  EightPlayer player(*game, lateness);
  driver.Until("the phase", [&] {
    if (!game || isDone()) return true;
    player.Act(1.0f / Driver::kFramesPerSecond);
    return false;
  });
  return static_cast<bool>(game);
}

float Lateness(Call& call) { return call.arguments.IsEmpty() ? 0 : static_cast<float>(call.arguments.Number() / 1000); }

bool Rewinds(const std::string& choice) {
  const bool hasIhen = EightGameManager::ihen != Ihen::None;
  if (choice == "right" || choice == "wrong") return hasIhen == (choice == "right");
  if (choice == "rewind" || choice == "stay") return choice == "rewind";
  throw std::runtime_error("A call is right, wrong, rewind or stay");
}

/// `phase CALL [MS]` plays one phase up to its verdict, or what is left of a play that has been decided.
void Phase(Call& call) {
  const std::string choice = call.arguments.Word();
  const float lateness = Lateness(call);
  const EightGameManager& game = RunningGame();
  const std::size_t judged = game.cEightInfoResult().size();
  const auto isJudged = [&] { return game.cEightInfoResult().size() > judged; };
  const auto isOpen = [&] { return isJudged() || !game.Parts().retryBlock.IsActive(); };

  bool goesOn = TapUntil(call.driver, lateness, isOpen);
  if (goesOn && !isJudged() && Rewinds(choice)) call.driver.Tap("Rewind");
  goesOn = goesOn && TapUntil(call.driver, lateness, isJudged);
  call.answer["over"] = !goesOn;
  if (!goesOn) return;
  const EightGameManager::PhaseRow& row = game.cEightInfoResult().back();
  call.answer.update({{"ihen", row.ihenId == Ihen::kPlainRow ? 0 : row.ihenId},
                      {"passed", row.isClear},
                      {"life", game.Parts().eightLifeBar.mainHp()}});
}

}  // namespace

void AddEightCommands(Commands& commands) {
  commands["phase"] = Phase;
  commands["phaseto"] = [](Call& call) {
    const double seconds = call.arguments.Number();
    TapUntil(call.driver, Lateness(call), [&] { return EightMusicPlayer::playTime >= seconds; });
  };
  commands["anomaly"] = [](Call& call) {
    EightGameManager& game = RunningGame();
    const int id = static_cast<int>(call.arguments.Number());
    game.nextIhen = id;
    // Before the music there is no boundary to come, so the first phase takes it directly.
    if (!game.Parts().musicPlayerGame.HasStarted()) EightGameManager::ihen = id;
  };
}

}  // namespace olvex::drive
