/*
 * Builds windows on a full-size touch blocker and fades them in and out. The blocker's object
 * carries the Modal, and two of its flags hold the state: active and taking touches is open,
 * active without touches is closing, inactive is closed. Open and Close change the flags and set a
 * trigger, and the end of the closing animation makes the object inactive.
 */
#include "Common/Ui/Modal.h"

#include "Platform/Core/Ease.h"

namespace olvex::ui {

Modal::Modal(Refs refs) : refs_(refs), animator_(object().Add<Animator>()) {
  // At `shown` 0 the panel is clear and 36 pixels from its place, at 1 solid and in place. Opening
  // starts from 0.1, so 32.4 pixels away.
  const auto pose = [this](float shown) {
    object().alpha = shown;
    refs_.panel.position.y = 36 * (1 - shown);
  };
  animator_.Define(
      {.name = "Open", .seconds = 0.2f, .pose = [pose](float t) { pose(0.1f + 0.9f * Ease::OutCubic(t)); }});
  animator_.Define({.name = "Close",
                    .seconds = 0.15f,
                    .pose = [pose](float t) { pose(1 - t); },
                    .onEnd = [this] { object().SetActive(false); }});
}

void Modal::Appear() {
  object().takesTouches = true;
  animator_.SetTrigger("Open");
}

void Modal::Open() {
  if (IsOpen()) return;
  object().SetActive(true);
  // A window that is still closing has an active object, so SetActive would not bring it back;
  // this call does.
  Appear();
}

void Modal::Close() {
  if (!IsOpen()) return;
  object().takesTouches = false;
  animator_.SetTrigger("Close");
}

void Modal::Dismiss() {
  Close();
  // The wait outlasts the closing fade of 0.15 seconds, so the panel isn't cut off halfway.
  Invoke(0.25, [this] { object().Destroy(); });
}

Button& Modal::AddCloseButton(std::function<void()> handler) {
  Button& button = GlyphButton(refs_.panel, "Close", {refs_.panel.rect.w - 108, 18, 88, 72}, "Close");
  return handler ? button.OnTap(std::move(handler)) : button.OnTap(*this, &Modal::Close);
}

void Modal::Follow(Animator& animator, std::string openTrigger, std::string closeTrigger) {
  // Each window gets a layer of its own, so that it never cuts the screen's other states short.
  const int layer = animator.FreeLayer();
  // A pose runs again as its state goes on; acting at 0 alone keeps it from repeating the call.
  const auto once = [this](void (Modal::*action)()) {
    return [this, action](float t) {
      if (t == 0) (this->*action)();
    };
  };
  animator.Define({.name = std::move(openTrigger), .pose = once(&Modal::Open), .layer = layer});
  animator.Define({.name = std::move(closeTrigger), .pose = once(&Modal::Close), .layer = layer});
}

Object& TapBlocker(Object& parent, std::string name) {
  Object& blocker = parent.AddChild(std::move(name));
  blocker.order = kWindowOrder;
  blocker.Add<Blocker>();
  blocker.SetActive(false);
  return blocker;
}

Modal& Window(Object& parent, std::string name, Vec2 size, const Words& title) {
  constexpr float kMargin = 44;
  constexpr float kTitleBar = 108;
  Object& root = TapBlocker(parent, std::move(name));
  Ground(root, kInk.WithAlpha(0.78f));
  Object& panel = ui::Panel(root, "Panel", root.Area().Centred(size.x, size.y), look::kWindow);

  Text& heading = Label(panel, "Title", {kMargin, 0, size.x - kMargin - 130, kTitleBar}, title, kHeading.Sized(36));
  const float top = title.View().empty() ? kMargin : kTitleBar + 28;
  if (!title.View().empty()) Rule(panel, {kMargin, kTitleBar, size.x - 2 * kMargin});
  Object& body = panel.AddChild("Body", {kMargin, top, size.x - 2 * kMargin, size.y - top - kMargin});
  return root.Add<Modal>({.panel = panel, .body = body, .title = heading});
}

Modal& Notice(Object& parent, std::string name, const Words& words, float buttonRoom) {
  // With no title the two margins take 88 pixels of the height, so the text gets 252 whatever
  // `buttonRoom` is.
  Modal& window = Window(parent, std::move(name), {1040, 340 + buttonRoom});
  Object& body = window.Body();
  Label(body, "Text", {0, 0, body.rect.w, body.rect.h - buttonRoom}, words, kBody.Sized(34).Centred().Wrapped());
  return window;
}

}  // namespace olvex::ui
