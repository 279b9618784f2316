/*
 * Builds a dialog panel for a message type, shows it and hands the player's tap back to the
 * awaiting caller. `ShowMessageBox` clears the result, opens the window and returns a task that
 * watches `eMsgResult`. A button sets that field through `Answer`, which ends the wait and then
 * removes the panel.
 */
#include "Common/MessageBox/MessageBoxController.h"

namespace olvex {
namespace {

bool Asks(MsgType type) { return type == MsgType::Warning || type == MsgType::Question; }

// It holds a `Ref` and not a plain pointer, because the scene may destroy the panel during the
// wait. The empty reference then ends the wait with `None`.
Task<MsgResult> AnswerOf(Ref<MessageBoxController> panel) {
  co_await WaitUntil([&] { return !panel || panel->eMsgResult != MsgResult::None; });
  co_return panel ? panel->eMsgResult : MsgResult::None;
}

}  // namespace

Task<MsgResult> MessageBoxController::ShowMessageBox(std::string_view msg, std::string_view buttonName1,
                                                     std::string_view buttonName2) {
  // Must come before the wait begins, since any other value would end it at once.
  eMsgResult = MsgResult::None;
  refs_.msgText.SetText(msg);
  ui::LabelOf(refs_.button1.OnTap(*this, &MessageBoxController::Button1OnClick)).SetText(buttonName1);
  // Null for Information and Error, which have a single button.
  if (refs_.button2)
    ui::LabelOf(refs_.button2->OnTap(*this, &MessageBoxController::Button2OnClick)).SetText(buttonName2);
  refs_.msgBox.Open();
  return AnswerOf(this);
}

void MessageBoxController::Button1OnClick() { Answer(Asks(refs_.eMsgType) ? MsgResult::Yes : MsgResult::OK); }

// The result is set first, so the caller goes on without waiting for the 0.2 seconds that the
// window has to close before its parent is destroyed.
void MessageBoxController::Answer(MsgResult result) {
  eMsgResult = result;
  refs_.msgBox.Close();
  Invoke(0.2, [this] { object().Parent()->Destroy(); });
}

MessageBoxController& AddMessageCanvas(MsgType type) {
  // Indexed by `MsgType`, so the order must follow that enumeration.
  constexpr std::array<std::pair<const char*, Color>, 4> kLooks{
      {{"Info", ui::kCyan}, {"Warning", ui::kGold}, {"Question", ui::kCyan}, {"Error", ui::kMagenta}}};
  const auto [symbol, accent] = kLooks[static_cast<size_t>(type)];

  Object& canvas = Scene::Instance().Canvas().AddChild("MessageBox");
  ui::Modal& window = ui::Window(canvas, kMsgTypeNames[static_cast<size_t>(type)], {1120, 580});
  window.object().order = ui::kDialogOrder;
  window.Panel().Get<Shape>()->style.stroke = accent;

  Object& body = window.Body();
  Object& emblem = ui::Hexagon(body, "Emblem", {body.rect.w / 2, 52}, 112, ui::kInk, accent, 3).object();
  ui::Glyph(emblem, emblem.Area().Centred(56, 56), symbol, accent);
  Text& text = ui::Label(body, "Message", {0, 130, body.rect.w, 240}, {}, ui::kBody.Sized(34).Centred().Wrapped());
  // A question or warning gets a wider row of two buttons, with button 2 in column 0 and button 1,
  // the Yes, in column 1. The other types give the whole row to button 1.
  const Rect row = Rect{0, body.rect.h - 96, body.rect.w, 96}.Centred(Asks(type) ? 860 : 420, 96);
  return window.object().Add<MessageBoxController>({
      .eMsgType = type,
      .msgBox = window,
      .msgText = text,
      .button1 = ui::PrimaryButton(body, "Button1", Asks(type) ? row.Column(1, 2, 24) : row, {}),
      .button2 = Asks(type) ? &ui::TextButton(body, "Button2", row.Column(0, 2, 24), {}) : nullptr,
  });
}

}  // namespace olvex
