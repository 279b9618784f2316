/*
 * Turns a message id into an open dialog and picks the id that reports a failed write. The
 * catalogue row supplies the panel type, the text and the button names, `Fill` puts the parameters
 * into the text, and the new controller waits for the answer. The latest panel is kept for the
 * whole file, so that a second request can see that the first is still unanswered.
 */
#include "Common/MessageBox/MessageBox.h"

#include "Common/MessageBox/MessageBoxController.h"
#include "Common/System/Language.h"
#include "Platform/Device/Files.h"

namespace olvex {
namespace {

Ref<MessageBoxController> msgCanvas;

/// In one pass, so that a parameter that looks like a placeholder stays as it is.
std::string Fill(std::string_view text, const std::vector<std::string>& param) {
  std::string filled;
  while (!text.empty()) {
    const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
    if (!isPlaceholder) {
      filled += text.front();
    } else if (const size_t index = text[1] - '0'; index < param.size()) {
      // A placeholder without a parameter is dropped: with the one parameter "A", "{0} of {1}"
      // becomes "A of ".
      filled += param[index];
    }
    text.remove_prefix(isPlaceholder ? 3 : 1);
  }
  return filled;
}

}  // namespace

Task<MsgResult> MessageBox::Show(MsgId eMsgId, std::vector<std::string> param) {
  // The first call reads the table. If that throws, the static stays unset and the next call reads
  // it again.
  static const auto msgTable = ReadMessageCatalogue();
  // An answered panel lives on briefly while it closes, but its result is no longer `None`, so the
  // next dialog need not wait for it to go.
  if (msgCanvas && msgCanvas->eMsgResult == MsgResult::None) co_return MsgResult::None;

  const MsgInfo& info = msgTable.at(eMsgId);
  const auto language = static_cast<size_t>(LanguageManager::CurrentLanguage());
  msgCanvas = &AddMessageCanvas(info.eMsgType);
  co_return co_await msgCanvas->ShowMessageBox(Fill(info.msg[language], param), info.buttonName1[language],
                                               info.buttonName2[language]);
}

MsgId MessageBox::FailureMessage() {
  switch (Files::TakeWriteFault()) {
    case Files::WriteFault::ReadOnly:
      return MsgId::Message_FFFF0001;
    case Files::WriteFault::Full:
      return MsgId::Message_FFFF0002;
    case Files::WriteFault::None:
      break;
  }
  return MsgId::Message_FFFF0000;
}

}  // namespace olvex
