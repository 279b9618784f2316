/*
 * Plays through what lies between and above the screens: fades, loading overlay, message and
 * warning boxes, display modes, adverts and sharing. The fixture has two scenes with the same
 * page, whose Back button leads to Second, so the scene's name shows whether a tap got through.
 * Dialogues are tasks that end when the player answers, so tests start them in a scope, act on the
 * stage and then look at the stored result.
 */
#include <gmock/gmock.h>

#include "Common/MessageBox/MessageBox.h"
#include "Common/MessageBox/WarningBox.h"
#include "Common/System/DisplayModes.h"
#include "Common/System/NowLoding.h"
#include "Common/System/SceneChangeCamera.h"
#include "Common/System/tLocalize.h"
#include "Common/Ui/Kit.h"
#include "Common/Ui/RewardedAd.h"
#include "Common/Ui/ShareSheet.h"
#include "Platform/Device/Files.h"
#include "Platform/Window/Desktop.h"
#include "Platform/Window/Screen.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

using testing::HasSubstr;

void BuildPage(Scene& scene) { ui::Page(scene, "PAGE", {}).BackTo("Second"); }

// Records what would go to the clipboard or the browser, so that tests can read it and nothing
// leaves the program.
struct TestDesktop : Desktop {
  void Copy(const std::string& text) override { clipboard = text; }
  void Open(const std::string& url) override { opened.push_back(url); }
  std::string clipboard;
  std::vector<std::string> opened;
};

// Runs a task and stores its result, so an empty optional means it has not finished. The target
// must outlive the task, which writes through the pointer.
template <class T>
Task<> Keep(Task<T> task, std::optional<T>* result) {
  *result = co_await task;
}

class Screens : public testing::Test {
 protected:
  // Runs after the members are built, so the stage already exists when the language is saved and
  // applied.
  Screens() { Speak(1); }
  static void Speak(int language) {
    tLocalize::SaveLanguage(language);
    tLocalize::ApplyStoredLanguage();
  }
  static std::string Tip() { return Scene::Find<Text>("TipText")->GetText(); }

  TestDesktop desktop;
  test::Stage stage{{{"First", BuildPage}, {"Second", BuildPage}}, {1280, 720}};
  TaskScope tasks;
};

TEST_F(Screens, AFadeBlocksTapsAndCarriesItsTipIntoTheNextScene) {
  stage.Load("First");
  stage.Wait(0.5);
  // The fade is still lifting half a second after loading and swallows this tap, so the scene is
  // the same a second later.
  stage.Tap("Back");
  stage.Wait(1);
  ASSERT_EQ(Scene::Name(), "First");

  Speak(0);
  stage.Tap("Back");
  const std::string tip = Tip();
  // A Japanese character starts with a UTF-8 byte above 127, which is negative where char is
  // signed.
  EXPECT_LT(tip.front(), 0) << "not Japanese: " << tip;
  stage.Wait(0.7);
  // The scene changes between 0.7 and 0.8 seconds after the tap, and the tip picked at the start
  // must survive the change.
  EXPECT_EQ(Scene::Name(), "First");
  stage.Wait(0.1);
  EXPECT_EQ(Scene::Name(), "Second");
  EXPECT_EQ(Tip(), tip);
}

TEST_F(Screens, AFadeTowardsAnUnknownSceneUncoversAgain) {
  stage.Load("First");
  Scene::Find<tFade>("LoadingBg")->SceneChange("Nowhere");
  // The load fails, and the fade must lift again, or it would go on blocking the Back button
  // tapped next.
  stage.Wait(1.5);
  stage.Tap("Back");
  stage.Wait(1);
  EXPECT_EQ(Scene::Name(), "Second");
}

TEST_F(Screens, ACameraSwingLoadsWhenItEnds) {
  stage.Load("First");
  stage.scene().MainCamera().object().Add<SceneChangeCamera>(false).SceneChange("Second");
  stage.Wait(0.18);
  EXPECT_EQ(Scene::Name(), "First");
  stage.Wait(0.04);
  EXPECT_EQ(Scene::Name(), "Second");
}

TEST_F(Screens, TheLoadingOverlayIsOneAndGoesWithItsScene) {
  // Hiding before anything was shown must do no harm, and showing twice must give the text once.
  NowLoding::Hide();
  NowLoding::Show();
  NowLoding::Show();
  EXPECT_EQ(stage.Texts(), "NOW LOADING");
  stage.Load("First");
  // The first overlay went with its scene, so this call has to build another one.
  NowLoding::Show();
  EXPECT_THAT(stage.Texts(), HasSubstr("NOW LOADING"));
}

TEST_F(Screens, AMessageBoxAnswersInEachOfTheFiveLanguages) {
  std::set<std::string> wordings;
  for (int language = 0; language < 5; ++language) {
    Speak(language);
    std::optional<MsgResult> answer;
    std::optional<MsgResult> second;
    tasks.Start(Keep(MessageBox::Show(MsgId::Message_00020000, {"12.5"}), &answer));
    tasks.Start(Keep(MessageBox::Show(MsgId::Message_FFFF0000), &second));
    // While one box is open, a second request is answered with None at once, before the stage has
    // run.
    EXPECT_EQ(second, MsgResult::None);
    stage.Wait(0.3);
    EXPECT_THAT(stage.Texts(), HasSubstr("12.5"));
    wordings.insert(stage.Texts());
    stage.Shot(fmt::format("message-{}", language));

    // Even languages answer with the first button and odd ones with the second, which covers both
    // answers. The answer has to arrive within this pass, because its variable ends with it.
    stage.Tap(language % 2 == 0 ? "Button1" : "Button2");
    stage.Wait(0.3);
    EXPECT_EQ(answer, language % 2 == 0 ? MsgResult::Yes : MsgResult::No);
  }
  EXPECT_EQ(wordings.size(), 5);

  std::optional<MsgResult> answer;
  tasks.Start(Keep(MessageBox::Show(MsgId::Message_FFFF0000), &answer));
  // This message has a single button, and its answer is OK.
  EXPECT_EQ(Scene::Find("Button2"), nullptr);
  stage.Tap("Button1");
  EXPECT_EQ(answer, MsgResult::OK);
}

TEST_F(Screens, AWarningIgnoresTapsForHalfASecond) {
  WarningBox& box = AddWarningBox(stage.scene());
  box.Info("No room");
  // The first tap comes 0.3 seconds after opening and is ignored. The second comes after more than
  // 0.7 seconds and closes the box.
  for (const bool staysOpen : {true, false}) {
    stage.Wait(0.3);
    stage.Tap(Vec2(10, 10));
    stage.Wait(0.12);
    EXPECT_EQ(box.IsOpen(), staysOpen);
  }
}

TEST_F(Screens, DisplayModesStartOnAndSwitchBackAndForth) {
  Object& root = stage.Canvas();
  root.Add<LightModeChange>(
      {ui::CheckBox(root, "Light", {0, 0, 400, 80}, {}), ui::CheckBox(root, "Fast", {0, 99, 400, 80}, {})});
  const auto modes = [] { return std::pair(Screen::Resolution().x, Screen::TargetFrameRate()); };
  // Both modes start on: the width is the window's 1280 and the rate 160. Switching Light off
  // doubles the width, switching Fast off lowers the rate to 70, and neither touches the other.
  EXPECT_EQ(modes(), std::pair(1280, 160));
  stage.Tap("Light");
  stage.Tap("Fast");
  EXPECT_EQ(modes(), std::pair(2560, 70));
  stage.Tap("Light");
  EXPECT_EQ(modes(), std::pair(1280, 70));
}

TEST_F(Screens, AnAdvertRewardsOnlyWhenWatchedToTheEnd) {
  // Before Initialize there is no advert to load.
  EXPECT_FALSE(RewardedAd::Load("unit"));
  RewardedAd::Initialize();
  std::string heard;
  for (const bool closesEarly : {true, false}) {
    const auto advert = RewardedAd::Load("unit");
    advert->onClosed = [&] { heard += "closed "; };
    advert->Show([&] { heard += "reward "; });
    stage.Wait(2);
    stage.Shot("advert");
    if (closesEarly) stage.Tap("CloseAdvert");
    // After an early close these six seconds must bring no late reward. Otherwise they let the
    // advert run to its end, where the reward comes before the close.
    stage.Wait(6);
  }
  EXPECT_EQ(heard, "closed reward closed ");
}

TEST_F(Screens, TheShareSheetCopiesAndOpensAndTheBrowserTakesOnlyWebAddresses) {
  stage.Load("First");
  stage.Wait(1);
  // The space in the folder name is there to show that the opened address is encoded, as a%20b.
  const auto picture = Files::DataDirectory() / "a b/shot.png";
  Files::Write(picture, Screen::CapturePng());
  std::optional<ShareSheet::Outcome> outcome;
  tasks.Start(Keep(ShareSheet::Share(picture, "Score!\n", "https://example.test"), &outcome));
  stage.Wait(0.3);
  stage.Shot("share");
  for (const char* button : {"CopyText", "OpenFolder", "Close"}) stage.Tap(button);
  stage.Wait(0.3);
  EXPECT_EQ(outcome.value().result, "Shared");
  EXPECT_EQ(desktop.clipboard, "Score!\nhttps://example.test");

  // Of these four only the last is passed on: two have other schemes, and one contains a space.
  // The folder stands first in the list because the sheet opened it earlier.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://example.test"})
    Desktop::OpenUrl(url);
  EXPECT_THAT(desktop.opened, testing::ElementsAre(testing::EndsWith("/a%20b"), "https://example.test"));
}

}  // namespace
}  // namespace olvex
