/*
 * Runs result scenes against a test server and lets a test wait for them and look at them. The
 * constructor clears the last play and points the client at the fault proxy, `LogIn` makes a user,
 * and `Played` fills the hand-off that the next scene reads. Everything asynchronous goes through
 * `Until`, which steps the stage until a condition holds: `Store` and `BoardScore` wait on a task
 * that way, and `Show` on the screen. The lookups read the scene as it stands and do not step it.
 */
#include "Result/ResultFixture.h"

#include <chrono>

#include "Account/PlayFab/PlayFabUser.h"
#include "Common/InfoData/Grobal.h"
#include "Common/System/Language.h"
#include "Common/System/SceneName.h"
#include "Common/System/tLocalize.h"
#include "Platform/Backend/BackendClient.h"
#include "Platform/Core/Settings.h"
#include "Platform/Draw/Image.h"
#include "Platform/Scene/Placement.h"
#include "Platform/Text/Text.h"
#include "Result/Frame/ResultPage.h"
#include "Result/ResultScenes.h"

namespace olvex::test {
namespace {

/// A result whose flow stores the score and then meets an error that it was not written for.
class BrokenResult final : public ResultBase {
 public:
  using ResultBase::ResultBase;

 private:
  void AwakeProcess() override {}
  void StartProcess() override {}
  Task<> MainProcessAsync() override {
    // The save is awaited before the throw, so the score is already stored when the flow breaks
    // off.
    co_await SaveScore();
    throw std::logic_error("The flow went wrong");
  }
  SongPlayMode GetSongPlayMode() const override { return SongPlayMode::Regular; }
  Medal GetMedal() const override { return Medal::FullCombo; }
  bool HasPlay() const override { return true; }
};

void BuildBrokenResultScene(Scene& scene) {
  ResultPage layout(scene, Caption("Your play"), ResultPage::Retry::Offered);
  layout.page.root.Add<BrokenResult>(layout.Frame());
}

std::vector<SceneEntry> Scenes() {
  using namespace SceneName;
  std::vector<SceneEntry> scenes;
  // The places that the buttons lead to are empty scenes: a test checks only the name of the scene
  // it lands in.
  for (const char* name : {Menu, Game, SongSelect, MedleySelect, Event, LbJudgeChallenge, DromelPlay, Pelmora}) {
    scenes.push_back({name, [](Scene&) {}});
  }
  scenes.insert(scenes.end(), {{Result, BuildResultScene},
                               {ChartLabResult, BuildChartLabResultScene},
                               {SceneName::EventResult, BuildEventResultScene},
                               {MedleyResult, BuildMedleyResultScene},
                               {SceneName::OlderResult, BuildOlderResultScene},
                               {OlderChartLabResult, BuildOlderChartLabResultScene},
                               {OlderEventResult, BuildOlderEventResultScene},
                               {OlderMedleyResult, BuildOlderMedleyResultScene},
                               {kBrokenResult, BuildBrokenResultScene}});
  return scenes;
}

// Turns a task's end into something `Until` can poll: the optional stays empty until the task is
// done, even if its answer is false. The target must outlive the task.
template <class T>
Task<> Into(std::optional<T>* answer, Task<T> task) {
  *answer = co_await task;
}

// The strings are taken by value because the coroutine still needs them after its first
// suspension, when a caller's temporaries are gone. The user's data is asked for only if the login
// succeeded.
Task<bool> Register(std::string email, std::string password) {
  co_await PlayFabUser::RegisterPlayFabUserAsync(email, password, "Mirei", 1);
  co_return co_await MyUserData::Login(email, password, 1) && co_await MyUserData::cUser().GetUserData(1);
}

}  // namespace

ResultFixture::ResultFixture() : stage(Scenes(), {1280, 720}) {
  // As at the start of a run, whatever the test before it in this process left: nobody logged in, no play handed over.
  MyUserData::cUser() = UserController();
  ResultParameter::Instance() = {};
  SelectToGameDatas::SongID.clear();
  Settings::Instance().UseServer(proxy.Url());
  tLocalize::ApplyStoredLanguage();
  // Set after the stored language is applied, so that the English texts in the tests hold whatever
  // was stored.
  LanguageManager::SetCurrentLanguage(Language::English);
  Grobal& tables = Grobal::Instance();
  Store(tables.cSongsInfoMgr.ReadInfoDataAsync());
  Store(tables.cAchieveInfoMgr.ReadAchieveInfoAsync());
  Store(tables.cEventInfoMgr.ReadEventInfoAsync());
}

void ResultFixture::LogIn() { Store(Register("mirei@olvex.example", "correct horse")); }

void ResultFixture::Store(Task<bool> write) {
  // Declared before the scope, and so destroyed after it: the task writes here, also when `Until`
  // throws. `BoardScore` keeps the same order.
  std::optional<bool> stored;
  TaskScope scope;
  scope.Start(Into(&stored, std::move(write)));
  Until([&] { return stored.has_value(); });
  // A failed assertion leaves only this function, and the calling test runs on.
  ASSERT_TRUE(*stored);
}

std::optional<int> ResultFixture::BoardScore(const std::string& statistic) {
  std::optional<BackendResult<std::vector<LeaderboardEntry>>> board;
  TaskScope scope;
  scope.Start(Into(&board, BackendClient::GetLeaderboard(statistic, 0, 1)));
  Until([&] { return board.has_value(); });
  return board->value.empty() ? std::nullopt : std::optional(board->value[0].StatValue);
}

ResultParameter::CommonParameter ResultFixture::Played(std::string_view songName, Difficulty eDiff, PlayModes mode,
                                                       const RhythmResult& result) {
  using Play = SelectToGameDatas;
  // The song must be in the table, as the result of the search is dereferenced unchecked. The
  // statics written below serve the older scenes, while the newer ones get the returned part
  // through `SetParameter`.
  const SongsInfo& song = *Grobal::Instance().cSongsInfoMgr.FindSongsInfo(songName);
  Play::SongID = std::to_string(song.songId);
  Play::SongDataName = song.songName;
  Play::SongDisplayName = song.displayName;
  Play::Diffculty = eDiff;
  Play::Lv = song.diffLevel[eDiff];
  Play::Playmode = mode;
  const RhythmJudge& judge = result.cJudge;
  ResultData::setCount(judge.PerfectJust, judge.Just, judge.Good, judge.Ok, judge.Miss, result.maxCombo, result.score,
                       result.cTiming.Fast, result.cTiming.Late);
  ResultData::Clear = result.isClear;
  return {result, song.songId, song.displayName, eDiff, song.special, Play::Lv, 0};
}

void ResultFixture::Show(const char* sceneName) {
  messages = 0;
  windows.clear();
  stage.Load(sceneName);
  // The condition does work of its own on every step: it notes windows, takes shots and answers
  // messages. `windows` is a sorted set, so tests list the names alphabetically and not in order
  // of appearance.
  Until([this] {
    for (const char* name : {"BossWindow", "MissionWindow", "SongUnlock"}) {
      // The insert succeeds only the first time, so a window that stays up for many steps is
      // waited for and shot once.
      if (InView(name) != nullptr && windows.insert(name).second) {
        stage.Wait(0.8);
        stage.Shot(name);
      }
    }
    // A button still in view at the next step would count as another message, which is why `Press`
    // waits after the tap.
    if (InView("Button1") != nullptr) {
      ++messages;
      stage.Wait(0.7);
      Press("Button1");
    }
    return InView("Back") != nullptr && InView("Saving") == nullptr;
  });
  stage.Wait(0.7);
}

void ResultFixture::Until(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The condition is tested before the first step, so one that already holds costs no step. The
  // limit is a minute of real time, and the error carries the texts on screen to show where the
  // run got stuck.
  for (; !holds(); stage.Step()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up at: " + stage.Texts());
  }
}

Object* ResultFixture::InView(std::string_view name) {
  Object* found = nullptr;
  VisitActive(Scene::Instance(), [&](const Placement& placement) {
    // The visit goes on after a match, so this test is what keeps the first object of that name.
    if (found == nullptr && placement.object->name == name) found = placement.object;
  });
  return found;
}

std::string ResultFixture::TextOf(std::string_view name) {
  std::string texts;
  const std::function<void(const Object&)> gather = [&](const Object& object) {
    // A parent's text comes before those of its active children, joined by a bar, as in
    // "NORMAL|HARD|MASTER". An object that is not in view gives an empty string, just like one
    // without text.
    if (Text* text = object.Get<Text>()) texts += (texts.empty() ? "" : "|") + text->ShownText();
    for (const auto& child : object.Children()) {
      if (child->IsActive()) gather(*child);
    }
  };
  if (const Object* object = InView(name)) gather(*object);
  return texts;
}

std::string ResultFixture::SpriteOf(std::string_view name) {
  const Object* object = InView(name);
  // An object that is in view must carry an `Image`, while a missing object gives an empty string.
  return object == nullptr ? "" : std::string(object->Get<Image>()->SpriteName());
}

void ResultFixture::Press(std::string_view name) {
  stage.Tap(name);
  stage.Wait(0.8);
}

}  // namespace olvex::test
