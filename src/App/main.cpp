#include "App/Application.h"
#include "App/CommandLine.h"
#include "Platform/Net/LocalServer.h"
#include "Platform/Window/Desktop.h"

int main(int argc, char** argv) {
  using namespace olvex;
  CLI::App command("ZORVIK Olvex, a touch rhythm game", "olvex");
  Engine::Options options;
  AddGameOptions(command, options);
  return RunCommand(command, argc, argv, [&] {
    SystemDesktop desktop;
    Application game(options);
    game.Run();
    // A script that started the game learns that it could not be played.
    return LocalServer::DamagedDatabase() ? 2 : 0;
  });
}
