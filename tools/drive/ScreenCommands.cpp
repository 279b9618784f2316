/*
 * Adds the commands that report what is on the screen, capture it, or change the scene or
 * language. Each reads its input from the call's arguments, and those with something to report
 * write it into the call's answer, while a failure leaves as an exception. The dump joins the
 * visible objects from Sight with the scene, the clock, the recorded desktop and the fault count.
 */
#include "Common/System/tLocalize.h"
#include "Platform/Core/Fault.h"
#include "Platform/Device/Files.h"
#include "Platform/Draw/Image.h"
#include "Platform/Text/Text.h"
#include "Platform/Window/Screen.h"
#include "drive/Command.h"
#include "drive/Sight.h"

namespace olvex::drive {
namespace {

using nlohmann::json;

json Describe(const Placement& placement) {
  const Object& object = *placement.object;
  const Rect rect = placement.VisibleRect();
  const auto tenths = [](double value) { return std::round(value * 10) / 10; };
  json entry{{"path", object.Path()}, {"rect", {tenths(rect.x), tenths(rect.y), tenths(rect.w), tenths(rect.h)}}};
  // An object can be visible while its own graphic is switched off or fully clear; its text or
  // sprite is then left out of the entry.
  const auto shows = [](const Graphic* graphic) {
    return graphic != nullptr && graphic->enabled && graphic->color.a > 0;
  };
  if (auto* text = object.Get<Text>(); shows(text)) entry["text"] = text->ShownText();
  if (auto* image = object.Get<Image>(); shows(image) && image->sprite) entry["sprite"] = image->SpriteName();
  // The key is missing for what is no control, so false means a control that a tap on its middle
  // would not reach.
  if (IsControl(object)) entry["tappable"] = IsReachable(placement);
  return entry;
}

json Describe(const RecordingDesktop& desktop) {
  json shared = json::array();
  for (const auto& share : desktop.shared) shared.push_back({{"text", share.text}, {"file", share.file}});
  return {{"clipboard", desktop.clipboard}, {"opened", desktop.opened}, {"shared", shared}};
}

void Dump(Call& call) {
  json objects = json::array();
  for (const Placement& placement : VisibleObjects()) objects.push_back(Describe(placement));
  call.answer["scene"] = Scene::Name();
  call.answer["clock"] = PlayClock();
  call.answer["objects"] = std::move(objects);
  call.answer["device"] = Describe(call.driver.desktop());
  call.answer["faults"] = Fault::Count();
  call.answer["missingPictures"] = Pictures::Instance().Misses();
}

void Load(Call& call) {
  const std::string name = call.arguments.Rest();
  if (!Scene::Has(name)) throw std::runtime_error("There is no scene \"" + name + "\"");
  const int faults = Fault::Count();
  Scene::Load(name);
  call.driver.Frame();
  // Another scene name alone is no failure. Only together with a fault raised since the count was
  // taken does it mean that the scene was not built.
  if (Scene::Name() != name && Fault::Count() > faults) throw std::runtime_error(name + " could not be built");
}

}  // namespace

void AddScreenCommands(Commands& commands) {
  commands["dump"] = Dump;
  commands["load"] = Load;
  commands["scenes"] = [](Call& call) {
    for (const SceneEntry& entry : Scene::Instance().Table()) call.answer["scenes"].push_back(entry.name);
  };
  commands["shot"] = [](Call& call) {
    const auto file = std::filesystem::absolute(call.arguments.Rest());
    if (!Files::Write(file, Screen::CapturePng())) throw std::runtime_error("Cannot write " + file.string());
  };
  commands["language"] = [](Call& call) {
    tLocalize::SaveLanguage(static_cast<int>(call.arguments.Number()));
    // This call is given no language, so the choice has to be saved before it.
    tLocalize::ApplyStoredLanguage();
  };
}

}  // namespace olvex::drive
