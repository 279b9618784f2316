/*
 * Shows a window with the picture, the text and two actions, and suspends until it has closed. The
 * buttons record what was used in a string that the coroutine reads at the end to form the
 * outcome. Closing without using either gives "NotShared".
 */
#include "Common/Ui/ShareSheet.h"

#include "Common/Ui/Modal.h"
#include "Platform/Device/Files.h"
#include "Platform/Window/Desktop.h"

namespace olvex {

Task<ShareSheet::Outcome> ShareSheet::Share(std::filesystem::path picture, std::string text, std::string link) {
  text += link;
  Desktop::Instance().OnShared(text, picture);

  ui::Modal& window = ui::Window(Scene::Instance().Canvas(), "ShareSheet", {1500, 640}, Caption("SHARE"));
  window.object().order = ui::kPopUpOrder;
  window.AddCloseButton();
  Object& body = window.Body();
  Image& preview =
      ui::Art(ui::Panel(body, "Frame", {0, 0, 816, 460}, ui::look::kSunken), "Picture", {12, 12, 792, 436});
  preview.sprite = Pictures::FromBytes(picture.filename(), Files::Read(picture).value_or(""));
  ui::Label(body, "Text", {850, 0, 562, 250}, text, ui::kBody.Sized(26).Wrapped().FromTop());

  // Shared between both handlers and this coroutine. The last button used wins: copying and then
  // opening the folder gives "Files".
  const auto chosen = std::make_shared<std::string>();
  Button& copy = ui::LinkButton(body, "CopyText", {850, 270, 562, 88}, "Copy", Caption("Copy the text"));
  copy.OnTap([=, &copy] {
    Desktop::CopyToClipboard(text);
    ui::LabelOf(copy).SetText(Caption("Copied"));
    *chosen = "Clipboard";
  });
  ui::LinkButton(body, "OpenFolder", {850, 372, 562, 88}, "Share", Caption("Open the picture's folder")).OnTap([=] {
    Desktop::OpenFolder(picture.parent_path());
    *chosen = "Files";
  });

  window.Open();
  const Ref<Object> sheet = &window.object();
  // The window turns inactive only after its closing fade. The reference is tested first, as the
  // object may have been destroyed meanwhile.
  co_await WaitUntil([&] { return !sheet || !sheet->IsActiveSelf(); });
  if (sheet) sheet->Destroy();
  co_return Outcome{chosen->empty() ? "NotShared" : "Shared", *chosen};
}

}  // namespace olvex
