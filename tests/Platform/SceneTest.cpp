/*
 * Checks the life of scenes, objects and components, then the animator, the camera and ray casts.
 * A Witness writes each of its life events into one shared log, and the tests compare that log
 * with the expected order. Stage loads scenes by name from a list and advances the frames.
 */
#include <gmock/gmock.h>

#include "Platform/Core/Fault.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Collider.h"
#include "Support/Stage.h"

namespace olvex {
namespace {

using testing::ElementsAre;

// Lives as long as the process and is filled by every Witness, so clear it right before the
// stretch that is to be compared exactly.
std::vector<std::string> events;

class Witness : public Component {
 public:
  explicit Witness(int order = 0) { updateOrder = order; }

  Task<> Work(double seconds) {
    co_await Delay(seconds);
    Note("worked");
  }

 private:
  void Note(const char* event) { events.push_back(object().name + " " + event); }
  // "Last" is the object built last, so finding it proves that the whole scene stood before the
  // first Awake. Scenes without it log "awake early".
  void Awake() override { Note(Scene::Find("Last") ? "awake" : "awake early"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
};

void BuildWitnesses(Scene& scene) {
  scene.Canvas().AddChild("B").Add<Witness>(1);
  scene.Canvas().AddChild("A").Add<Witness>();
  Object& hidden = scene.Canvas().AddChild("Last");
  // An inactive object still wakes and can be found, but gets no start and no update.
  hidden.SetActive(false);
  hidden.Add<Witness>();
}

// The first entry is also where a scene that fails to build leads, so keep the empty one in front.
const std::vector<SceneEntry> kScenes{
    {"Empty", [](Scene&) {}},
    {"Witnesses", BuildWitnesses},
    {"Broken", [](Scene&) { throw std::runtime_error("no hand-off"); }},
};

TEST(Scene, ComponentsWakeOnceAllIsBuiltAndRunInOrderWhileActive) {
  test::Stage stage(kScenes);
  stage.Load("Witnesses");
  stage.Step();
  // Awake follows the order of building, B before A. Start and Update follow updateOrder, so A
  // with 0 comes before B with 1.
  EXPECT_THAT(events, ElementsAre("B awake", "A awake", "Last awake", "A start", "B start", "A update", "B update"));

  events.clear();
  const Ref<Object> a = Scene::Find("A");
  a->Destroy();
  // A second Destroy in the same frame must not log a second event.
  a->Destroy();
  EXPECT_TRUE(a);
  stage.Step(2);
  EXPECT_FALSE(a);
  // Destroy takes effect at the end of the frame: A still updates once, is then destroyed, and
  // only B updates in the second frame.
  EXPECT_THAT(events, ElementsAre("A update", "B update", "A destroy", "B update"));
}

TEST(Scene, OnlyLastingObjectsAndTheirTasksOutliveAScene) {
  test::Stage stage(kScenes);
  for (Object* root : {&stage.Canvas(), &stage.scene().Lasting()}) {
    Witness& witness = root->AddChild(root->name).Add<Witness>();
    // Disabling keeps start and update out of the log, but tasks and delayed calls run on.
    witness.enabled = false;
    witness.StartTask(witness.Work(1));
    witness.Invoke(1, [name = root->name] { events.push_back(name + " called"); });
  }
  events.clear();
  stage.Load("Empty");
  stage.Wait(2);
  // The load takes the canvas object along with its task and call, which were due a second later.
  EXPECT_THAT(events, ElementsAre("Canvas destroy", "Lasting worked", "Lasting called"));
}

class BuildsAsItGoes final : public Component {
  // Adds a sibling while the parent's children are being taken down, so that teardown has to cope
  // with a list that grows under it.
  void OnDestroy() override { object().Parent()->AddChild("Late").Add<Witness>(); }
};

TEST(Scene, WhatIsBuiltWhileASceneGoesGoesWithIt) {
  test::Stage stage(kScenes);
  for (int i = 0; i < 2; ++i) stage.Canvas().AddChild("Leaver").Add<BuildsAsItGoes>();
  stage.Load("Empty");
  EXPECT_EQ(std::ranges::count(events, "Late destroy"), 2);
  events.clear();
  stage.Step(2);
  EXPECT_THAT(events, ElementsAre());
}

Task<> Await(Task<> task) { co_await task; }

TEST(Scene, AwaitingADestroyedComponentFailsWithoutTouchingIt) {
  test::Stage stage;
  const int before = Fault::Count();
  Witness& witness = stage.Canvas().AddChild("Window").Add<Witness>();
  witness.enabled = false;
  TaskScope caller;
  // Own ties the work to the witness. When that is destroyed, the waiting caller has to fail, as
  // it would otherwise wait for ever.
  caller.Start(Await(witness.Own(witness.Work(1))));
  events.clear();
  witness.object().Destroy();
  stage.Wait(2);
  EXPECT_THAT(events, ElementsAre("Window destroy"));
  EXPECT_TRUE(caller.IsIdle());
  // The count runs on for the whole process, so only the difference says something.
  EXPECT_EQ(Fault::Count() - before, 1);
}

TEST(Scene, AnUnknownSceneChangesNothingAndABrokenOneLeadsToTheFirst) {
  test::Stage stage(kScenes);
  stage.Load("Witnesses");
  stage.Load("Nowhere");
  EXPECT_EQ(Scene::Name(), "Witnesses");
  stage.Load("Broken");
  EXPECT_EQ(Scene::Name(), "Empty");
}

TEST(Animator, StatesRunToTheirEndReplaceTheirLayerAndCanBeHeld) {
  test::Stage stage;
  float open = -1;
  float side = -1;
  int ends = 0;
  Animator& animator = stage.Canvas().Add<Animator>();
  animator.Define({"Open", 1, [&](float t) { open = t; }, [&] { ++ends; }});
  animator.Define({"Close", 1, [&](float t) { open = 1 - t; }});
  animator.Define({.name = "Side", .seconds = 1, .pose = [&](float t) { side = t; }, .layer = 1});
  animator.DefineBool("Balloon", "Open", "Close");

  animator.SetBool("Balloon", true);
  animator.SetTrigger("Side");
  stage.Wait(0.5);
  // Setting the value it already has must not start "Open" again from 0.
  animator.SetBool("Balloon", true);
  EXPECT_NEAR(open, 0.5, 1e-3);
  animator.SetBool("Balloon", false);
  stage.Wait(2);
  // "Close" replaced "Open" halfway, so the end callback never ran and ends is 0. "Side" is on
  // layer 1 and ran undisturbed to 1.
  EXPECT_EQ(std::tuple(open, side, ends), std::tuple(0, 1, 0));

  animator.speed = 0;
  // With speed 0 the pose is applied at the given point and stays there.
  animator.Play("Open", 0.25f);
  stage.Wait(1);
  EXPECT_EQ(open, 0.25f);
}

class PlayCamera : public testing::Test {
 protected:
  PlayCamera() {
    camera.object().position = {0, 0.5f, -5};
    camera.object().rotation.x = -20;
  }

  std::vector<std::string> Hits(Vec3 point, size_t room = 11) {
    std::vector<RaycastHit> buffer(room);
    std::vector<std::string> names;
    for (const RaycastHit& hit : Raycast(camera.WorldToScreenPoint(point), buffer)) names.push_back(hit.object->name);
    return names;
  }

  test::Stage stage;
  Camera& camera = stage.scene().MainCamera();
};

TEST_F(PlayCamera, SeesTheJudgeLineAcrossTheBottomOfTheScreen) {
  const Vec2 left = camera.WorldToScreenPoint({-4.6f, 0, 0});
  EXPECT_NEAR(left.x, 10, 2);
  EXPECT_NEAR(left.y, 990, 2);
  // The depth is measured along the view direction: 5 * cos 20° - 0.5 * sin 20° = 4.698 - 0.171,
  // about 4.527.
  const Vec3 back = camera.ScreenToWorldPoint(left, 4.5274f);
  EXPECT_LT(glm::distance(back, Vec3(-4.6f, 0, 0)), 1e-3f);
}

TEST_F(PlayCamera, RaysMeetActiveCollidersNearestFirstUpToTheBuffersSize) {
  Object& world = stage.scene().World();
  world.AddChild("0", {-1, 4, 0}, {2.4f, 10}).Add<Collider>();
  world.AddChild("1", {1, 4, 0}, {2.4f, 10}).Add<Collider>();
  Object& cover = world.AddChild("Cover", {0, 0, -1}, {20, 20});
  cover.Add<Collider>();

  // "0" spans x from -2.2 to 0.2 and "1" from -0.2 to 2.2, so both are hit at 0, behind the nearer
  // cover.
  EXPECT_THAT(Hits({0, 0, 0}), ElementsAre("Cover", "0", "1"));
  // A full buffer drops the farthest hits, not the nearest.
  EXPECT_THAT(Hits({0, 0, 0}, 2), ElementsAre("Cover", "0"));
  cover.SetActive(false);
  EXPECT_THAT(Hits({2.1f, 8, 0}), ElementsAre("1"));
  EXPECT_THAT(Hits({2.3f, 8, 0}), ElementsAre());
}

}  // namespace
}  // namespace olvex
