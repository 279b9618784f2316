/*
 * Photographs scenes and their windows by trying the controls depth first. Visit loads a scene,
 * saves its picture and hands over to Explore, which for each untried control loads the scene
 * again, repeats the taps that led there, adds one more and photographs the window that is then on
 * top. The fresh load is needed because earlier taps may have left other windows open. Two sets of
 * paths, kept for the whole run of the command, prevent repeated taps and pictures.
 */
#include <set>

#include "Common/Ui/Modal.h"
#include "Platform/Device/Files.h"
#include "Platform/Window/Screen.h"
#include "drive/Command.h"
#include "drive/Sight.h"

namespace olvex::drive {
namespace {

/// Photographs a scene and each window that one or two taps open in it. A window that several scenes share, such as
/// the pop-up menu's, is taken once.
class Photographer {
 public:
  Photographer(Driver& driver, std::filesystem::path folder) : driver_(driver), folder_(std::move(folder)) {}

  void Visit(const std::string& scene) {
    if (!Follow(scene, {})) return;
    Shoot(scene);
    Explore(scene, {});
  }

 private:
  using Taps = std::vector<std::string>;

  /// Loads the scene afresh and makes the taps. False when that ends anywhere else.
  bool Follow(const std::string& scene, const Taps& taps) {
    constexpr double kSettleSeconds = 4;
    Scene::Load(scene);
    driver_.Wait(kSettleSeconds);
    for (const std::string& path : taps) {
      // Asked first because Tap throws for an object that is not visible, and one dead path should
      // not end the whole gallery.
      if (!FindVisible(path)) return false;
      driver_.Tap(path);
      driver_.Wait(1);
    }
    return Scene::Name() == scene;
  }

  void Explore(const std::string& scene, const Taps& sofar) {
    // The paths are gathered as strings before the first tap, since Follow reloads the scene while
    // the loop is still going through them.
    for (const std::string& control : Controls()) {
      // Insertion fails for a control that was tried before. Those of the pop-up menu are keyed
      // without the scene, so they are tried once in the run, others once in each scene.
      if (!tried_.insert(control.starts_with("Canvas/PopUpMenu") ? control : scene + control).second) continue;
      Taps taps = sofar;
      taps.push_back(control);
      if (!Follow(scene, taps)) continue;
      const Object* window = TopWindow();
      if (window == nullptr ||
          !seen_.insert(window->Path().starts_with("Canvas/PopUpMenu") ? window->Path() : scene + window->Path())
               .second)
        continue;
      Shoot(scene + "-" + window->name);
      // Only a window one tap deep is explored further, which keeps paths to two taps.
      if (taps.size() < 2) Explore(scene, taps);
    }
  }

  static std::vector<std::string> Controls() {
    std::vector<std::string> paths;
    for (const Placement& placement : VisibleObjects()) {
      const std::string path = placement.object->Path();
      // The first cell of a list stands for the rest: "List/Cell 0/Button" is kept, "List/Cell
      // 3/Button" is left out.
      const bool isLaterCell = path.find("/Cell ") != path.npos && path.find("/Cell 0") == path.npos;
      if (IsControl(*placement.object) && !isLaterCell && IsReachable(placement)) paths.push_back(path);
    }
    return paths;
  }

  static const Object* TopWindow() {
    std::optional<Placement> top;
    for (const Placement& it : VisibleObjects()) {
      const bool isWindow = it.object->Get<ui::Modal>() != nullptr || it.object->name == "Veil";
      // On equal order the later object wins.
      if (isWindow && (!top || it.order >= top->order)) top = it;
    }
    return top ? top->object : nullptr;
  }

  void Shoot(const std::string& name) const {
    if (!Files::Write(folder_ / (name + ".png"), Screen::CapturePng()))
      throw std::runtime_error("Cannot write to " + folder_.string());
  }

  Driver& driver_;
  std::filesystem::path folder_;
  std::set<std::string> tried_;
  std::set<std::string> seen_;
};

}  // namespace

void AddGalleryCommand(Commands& commands) {
  commands["gallery"] = [](Call& call) {
    Photographer photographer(call.driver, std::filesystem::absolute(call.arguments.Word()));
    if (!call.arguments.IsEmpty()) return photographer.Visit(call.arguments.Rest());
    for (const SceneEntry& scene : Scene::Instance().Table()) photographer.Visit(std::string(scene.name));
  };
}

}  // namespace olvex::drive
