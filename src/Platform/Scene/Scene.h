#pragma once

#include <array>
#include <functional>

#include "Platform/Core/Service.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Object.h"

namespace olvex {

class Scene;

struct SceneEntry {
  std::string_view name;
  std::function<void(Scene&)> build;
};

/// The stage: it holds the objects of the current screen and replaces them when another is loaded by name.
class Scene : public Service<Scene> {
 public:
  /// The canvas's drawing order. The world's is 0; give a canvas object a negative order to put it behind the world.
  static constexpr int kCanvasOrder = 10000;

  /// The first entry is where the game goes when a scene cannot be built.
  explicit Scene(std::vector<SceneEntry> table = {});
  ~Scene();

  /// Changes scene at the end of the frame. An unknown name is logged and changes nothing.
  static void Load(std::string_view name);
  static const std::string& Name() { return Instance().name_; }
  static bool Has(std::string_view name);
  std::span<const SceneEntry> Table() const { return table_; }
  /// How many scenes have been loaded so far.
  int Visit() const { return visit_; }

  Object& World() { return *world_; }
  Object& Canvas() { return *canvas_; }
  /// A second canvas, whose objects outlive scenes.
  Object& Lasting() { return *lasting_; }
  std::array<Object*, 3> Roots() { return {world_.get(), canvas_.get(), lasting_.get()}; }
  Camera& MainCamera() { return *camera_; }

  /// The first object of that name, active or not, and its component.
  static Object* Find(std::string_view name);
  template <class T>
  static T* Find(std::string_view name) {
    const Object* object = Find(name);
    return object == nullptr ? nullptr : object->Get<T>();
  }

  void Update();
  /// Carries out the frame's destructions and scene change. True when the scene changed.
  bool EndFrame();

 private:
  friend class Object;
  void Enrol(Component& component);
  void AdmitNewcomers();
  void Build(const SceneEntry& entry);
  void Furnish();
  void Retire(std::span<Object* const> objects);

  std::vector<SceneEntry> table_;
  std::string name_;
  const SceneEntry* next_ = nullptr;
  int visit_ = 0;
  bool building_ = false;

  std::unique_ptr<Object> world_;
  std::unique_ptr<Object> canvas_;
  std::unique_ptr<Object> lasting_;
  Camera* camera_ = nullptr;

  std::vector<Component*> newcomers_;
  std::vector<Component*> updating_;
  std::vector<Ref<Object>> doomed_;
};

}  // namespace olvex
