/*
 * Runs the life of components and scenes. `Enrol` lists new components, `Update` starts and
 * updates them, and `EndFrame` destroys doomed objects before it changes scene. Objects pass
 * through `Retire` before they are freed, because `updating_` and `newcomers_` hold plain pointers
 * that would otherwise dangle.
 */
#include "Platform/Scene/Scene.h"

#include "Platform/Core/Fault.h"
#include "Platform/Core/Log.h"

namespace olvex {
namespace {

/// By index: a visit may add children.
template <class Visit>
void ForEachObject(std::span<Object* const> roots, const Visit& visit) {
  for (Object* root : roots) {
    visit(*root);
    for (size_t i = 0; i < root->Children().size(); ++i) ForEachObject(std::array{root->Children()[i].get()}, visit);
  }
}

const SceneEntry* FindEntry(std::span<const SceneEntry> table, std::string_view name) {
  const auto entry = std::find_if(table.begin(), table.end(), [&](const SceneEntry& it) { return it.name == name; });
  return entry == table.end() ? nullptr : &*entry;
}

}  // namespace

Scene::Scene(std::vector<SceneEntry> table) : table_(std::move(table)), lasting_(new Object("Lasting", nullptr)) {
  lasting_->rect = kCanvas;
  lasting_->order = kCanvasOrder;
  Furnish();
}

Scene::~Scene() { Retire(Roots()); }

void Scene::Load(std::string_view name) {
  if (const SceneEntry* entry = FindEntry(Instance().table_, name)) {
    // Only noted here; a later call in the same frame replaces it.
    Instance().next_ = entry;
  } else {
    Log::Error("There is no scene \"{}\"", name);
  }
}

bool Scene::Has(std::string_view name) { return FindEntry(Instance().table_, name) != nullptr; }

Object* Scene::Find(std::string_view name) {
  for (const Object* root : Instance().Roots()) {
    if (Object* found = root->Find(name)) return found;
  }
  return nullptr;
}

void Scene::Enrol(Component& component) {
  newcomers_.push_back(&component);
  if (building_) return;
  component.awake_ = true;
  component.Awake();
}

// Newcomers wait in their own list so that a component added during `Update` does not alter
// `updating_` while it is being walked. The stable sort keeps the order of making: a newcomer of
// order 0 goes after the older 0s and before a 5.
void Scene::AdmitNewcomers() {
  if (newcomers_.empty()) return;
  updating_.insert(updating_.end(), newcomers_.begin(), newcomers_.end());
  newcomers_.clear();
  std::stable_sort(updating_.begin(), updating_.end(),
                   [](const Component* a, const Component* b) { return a->updateOrder < b->updateOrder; });
}

void Scene::Update() {
  AdmitNewcomers();
  for (Component* component : updating_) {
    if (component->started_ || !component->enabled || !component->object_->active_) continue;
    // Set before the call, so a `Start` that fails is not tried again.
    component->started_ = true;
    Fault::Guard([&] { component->Start(); });
  }
  for (Component* component : updating_) {
    // Checked afresh, since any handler run so far may have disabled or deactivated this
    // component.
    if (!component->started_ || !component->enabled || !component->object_->active_) continue;
    Fault::Guard([&] { component->Update(); });
  }
  // The base `Update` clears `wantsUpdates_`, so a component that does not override it leaves
  // after one call.
  std::erase_if(updating_, [](const Component* component) { return !component->wantsUpdates_; });
}

bool Scene::EndFrame() {
  // An `OnDestroy` handler may doom further objects, which this loop then takes in the same frame.
  while (!doomed_.empty()) {
    Object* object = doomed_.back().Get();
    doomed_.pop_back();
    if (object == nullptr) continue;
    Retire(std::array{object});
    // The returned owner is dropped, which destroys the object here.
    object->Detach();
  }
  if (next_ == nullptr) return false;

  // Cleared before building, so that a `Load` made during the build is kept for the next
  // `EndFrame`.
  const SceneEntry& entry = *std::exchange(next_, nullptr);
  // Behind the first scene there is nothing to fall back on, so its failure is not caught here.
  if (&entry == &table_.front() || !Fault::Guard([&] { Build(entry); })) Build(table_.front());
  return true;
}

void Scene::Build(const SceneEntry& entry) {
  Retire(std::array{world_.get(), canvas_.get()});
  Furnish();
  name_ = entry.name;
  ++visit_;

  building_ = true;
  entry.build(*this);
  building_ = false;
  // By index: waking one component may add others.
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    // The camera from `Furnish` is already awake, as are components added by an `Awake` in this
    // loop; the exchange keeps them from waking twice.
    if (!std::exchange(newcomers_[i]->awake_, true)) newcomers_[i]->Awake();
  }
}

void Scene::Furnish() {
  // A build that threw left this set, and the camera made below would then not be woken.
  building_ = false;
  canvas_.reset(new Object("Canvas", nullptr));
  canvas_->rect = kCanvas;
  canvas_->order = kCanvasOrder;
  world_.reset(new Object("World", nullptr));
  world_->inWorld_ = world_->centred_ = true;
  camera_ = &world_->AddChild("Main Camera", {0, 0, -10}, {0, 0}).Add<Camera>();
}

void Scene::Retire(std::span<Object* const> objects) {
  const auto forEachComponent = [&](const auto& visit) {
    ForEachObject(objects, [&](Object& object) {
      for (size_t i = 0; i < object.components_.size(); ++i) visit(*object.components_[i]);
    });
  };
  const auto cancelTasks = [](Component& component) { component.tasks_.CancelAll(); };
  // Tasks go first, while everything that their locals may refer to is still whole.
  forEachComponent(cancelTasks);
  forEachComponent([](Component& component) {
    // Components that were never woken get no `OnDestroy`, and the guard lets the rest have theirs
    // if one fails.
    if (component.awake_) Fault::Guard([&] { component.OnDestroy(); });
  });
  // Whatever those handlers started or built among these objects goes with them.
  forEachComponent(cancelTasks);
  // Marking first lets each list be swept just once, however many objects go.
  ForEachObject(objects, [](Object& object) { object.dying_ = true; });
  const auto isDying = [](const Component* component) { return component->object_->dying_; };
  std::erase_if(updating_, isDying);
  std::erase_if(newcomers_, isDying);
}

}  // namespace olvex
