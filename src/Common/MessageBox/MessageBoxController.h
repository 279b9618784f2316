#pragma once

#include "Common/MessageBox/MsgInfo.h"
#include "Common/Ui/Modal.h"

namespace olvex {

/// One dialog panel, which holds the player's answer.
class MessageBoxController : public Component {
 public:
  struct Refs {
    MsgType eMsgType;
    ui::Modal& msgBox;
    Text& msgText;
    Button& button1;
    Button* button2;
  };

  explicit MessageBoxController(Refs refs) : refs_(refs) {}

  /// Ends with the answer, or with `None` if the scene goes first.
  Task<MsgResult> ShowMessageBox(std::string_view msg, std::string_view buttonName1, std::string_view buttonName2);
  void Button1OnClick();
  void Button2OnClick() { Answer(MsgResult::No); }

  MsgResult eMsgResult = MsgResult::None;

 private:
  void Answer(MsgResult result);

  Refs refs_;
};

/// Builds the panel of a type of message on the scene's canvas. It destroys itself once answered.
MessageBoxController& AddMessageCanvas(MsgType type);

}  // namespace olvex
