/*
 * Runs the cover around a scene change: `FadeOut` blocks taps and covers, a timer loads the
 * remembered scene, and the next scene's `Awake` uncovers. The tip text is static, so the new
 * scene's cover shows the tip that the old one ended with.
 */
#include "Common/System/tFade.h"

#include "Common/InfoData/ReadCSV.h"
#include "Common/System/Language.h"
#include "Platform/Core/Random.h"
#include "Platform/Draw/Pictures.h"

namespace olvex {
namespace {

std::string RandomTip() {
  static const auto rows = ReadCSV::CsvRead("InfoDatas/Tips");
  // Row 0 is never picked. Column 0 holds the Japanese text, column 1 the text for the other
  // languages.
  const auto& row = rows.at(Random::Range(1, static_cast<int>(rows.size())));
  return row[LanguageManager::CurrentLanguage() == Language::Japanese ? 0 : 1];
}

}  // namespace

void tFade::Awake() {
  if (deisplayTips.empty()) deisplayTips = RandomTip();
  refs_.tipTxt.SetText(deisplayTips);
  if (autoFadeIn) FadeIn();
  if (lateAutoFadeIn) Invoke(0.5, [this] { FadeIn(); });
  Invoke(0.6, [this] {
    // A change begun within the first 0.6 seconds keeps its tap block.
    if (!covering_) TapUnlock();
  });
}

void tFade::FadeIn() {
  // The flag is set even while covering, so such a call uses up the scene's one `FadeIn`.
  if (!std::exchange(fadeIn_, true) && !covering_) refs_.anim.SetTrigger("FadeIn");
}

void tFade::FadeOut() {
  Pictures::ReleaseUnused();
  refs_.tapBlocker.SetActive(true);
  // A repeated call renews the tap block but keeps the tip and the running animation.
  if (std::exchange(covering_, true)) return;
  deisplayTips = RandomTip();
  refs_.tipTxt.SetText(deisplayTips);
  refs_.anim.SetTrigger("FadeOut");
}

void tFade::Uncover() {
  if (std::exchange(covering_, false)) refs_.anim.SetTrigger("FadeIn");
  refs_.downloadObj.SetActive(false);
  TapUnlock();
}

void tFade::SceneChange(std::string sceneName) {
  Log::Debug("{}", sceneName);
  SceneChangeDownload(std::move(sceneName));
  // Leaves time for the 0.35-second `FadeOut` animation to finish.
  Invoke(0.75, [this] { SceneChangeNoFade(); });
}

void tFade::SceneChangeDownload(std::string sceneName) {
  FadeOut();
  scene_ = std::move(sceneName);
}

void tFade::SceneChangeNoFade(std::string sceneName) {
  if (!sceneName.empty()) scene_ = std::move(sceneName);
  Scene::Load(scene_);
  // With no such scene to replace this one, the cover would stay up and taps blocked.
  if (!Scene::Has(scene_)) Uncover();
}

}  // namespace olvex
