#include "Platform/Engine.h"

#include <random>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Controls/Pointer.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Settings.h"
#include "Platform/Device/Assets.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Localization.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/SecureStore.h"
#include "Platform/Draw/Pictures.h"
#include "Platform/Input/Input.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/LocalServer.h"
#include "Platform/Rooms/RoomClient.h"
#include "Platform/Text/Fonts.h"
#include "Platform/Window/FrameLimiter.h"
#include "Platform/Window/Screen.h"

namespace olvex {
namespace {

Window::Options WindowFor(const Engine::Options& options) {
  Window::Options window = options.window;
  window.offscreen = options.mode != Engine::Mode::Player;
  return window;
}

}  // namespace

// Each service may use those above it, and they are destroyed from the bottom up.
struct Engine::Services {
  Services(const Options& options, std::vector<SceneEntry> scenes)
      : settings(options.configFile),
        files(options.dataDirectory),
        random(options.seed.value_or(std::random_device()())),
        screen(WindowFor(options)),
        pictures(Assets::Root(),
                 options.mode == Mode::HeadlessVirtualTime ? Pictures::Decoding::WhenDrawn : Pictures::Decoding::Early),
        audio(options.mode == Mode::Player || options.forcesSoundDevice ? AudioSystem::Output::Device
                                                                        : AudioSystem::Output::Virtual),
        secrets(options.mode == Mode::Player ? SecureStore::Mode::PreferKeyring : SecureStore::Mode::FileOnly),
        scene(std::move(scenes)),
        // Frames whose time is given do not outrun the disk, so that what a save met is told at a set frame.
        settlesSaves(options.mode == Mode::HeadlessVirtualTime) {
    if (!options.serverUrl.empty()) settings.UseServer(options.serverUrl);
    if (!options.roomsAddress.empty()) settings.UseRooms(options.roomsAddress);
    if (!settings.serverUrl.empty()) return;
    auto ownServer = LocalServer::ForGame(Files::DataDirectory());
    // The window tells the player of a damaged database; a headless game has only its error to say it.
    ownServer.outlivesDamage = options.mode == Mode::Player;
    server.emplace(ownServer);
    roomsFromServer = settings.roomsAddress.empty();
    FollowServer();
  }

  /// Points the settings at the game's own server, which may have moved.
  void FollowServer() {
    if (server->Url().empty()) return;
    if (server->Url() != settings.serverUrl) settings.UseServer(server->Url());
    if (roomsFromServer && server->RoomsAddress() != settings.roomsAddress) settings.UseRooms(server->RoomsAddress());
  }

  Settings settings;
  Files files;
  Assets assets;
  Preferences preferences;
  Localization localization;
  Random random;
  std::optional<LocalServer> server;
  bool roomsFromServer = false;
  HttpClient http;
  BackendClient backend;
  Input input;
  Fonts fonts;
  Screen screen;
  Pictures pictures;
  Scheduler scheduler;
  AudioSystem audio;
  SecureStore secrets;
  RoomClient rooms;
  Scene scene;
  Pointer pointer;
  bool settlesSaves;
};

Engine::Engine(const Options& options, std::vector<SceneEntry> scenes)
    : services_(std::make_unique<Services>(options, std::move(scenes))) {}

Engine::~Engine() {
  constexpr double kPatienceSeconds = 3;
  Scheduler& scheduler = services_->scheduler;
  FrameLimiter limiter;
  for (const double limit = Time::Now() + kPatienceSeconds;
       !scheduler.ProcessTasks().IsIdle() && Time::Now() < limit;) {
    scheduler.BeginFrame(limiter.Wait(Screen::TargetFrameRate()));
    PollNetwork();
    scheduler.ResumeTasks();
  }
  scheduler.ProcessTasks().CancelAll();
}

void Engine::PollNetwork() {
  services_->http.Poll();
  services_->rooms.Poll();
  // After the answers, so that a fault the server met before it answered is known when its answer is read.
  if (!services_->server) return;
  services_->server->Poll();
  services_->FollowServer();
}

void Engine::Step(double seconds) {
  Services& all = *services_;
  all.scheduler.BeginFrame(seconds);
  all.audio.Update(seconds);
  all.input.BeginFrame();
  all.pointer.Update();
  PollNetwork();
  all.scheduler.ResumeTasks();
  all.scene.Update();
  if (all.scene.EndFrame()) {
    Input::SetKeyTargets({});
    Pictures::ReleaseUnused();
  }
  all.preferences.Flush(all.settlesSaves);
}

void Engine::Run() {
  Screen& screen = services_->screen;
  FrameLimiter limiter;
  while (true) {
    const double seconds = limiter.Wait(Screen::TargetFrameRate());
    if (!screen.PumpEvents(services_->input)) return;
    Step(seconds);
    screen.Rasterise(screen.Compose());
    screen.Present();
  }
}

}  // namespace olvex
