#include "Common/MessageBox/SaveFaultNotice.h"

#include "Common/MessageBox/MessageBox.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Task/Wait.h"

namespace olvex {

void SaveFaultNotice::Install() {
  Scene::Instance().Lasting().AddChild("SaveFaultNotice", Rect{}).Add<SaveFaultNotice>();
}

void SaveFaultNotice::Awake() { StartTask(TellOnce()); }

Task<> SaveFaultNotice::TellOnce() {
  std::optional<Files::WriteFault> fault;
  co_await WaitUntil([&] { return (fault = Preferences::TakeSaveFault()).has_value(); });
  const MsgId message = *fault == Files::WriteFault::Full ? MsgId::Message_FFFF0002 : MsgId::Message_FFFF0001;
  // Another dialog may be open, or the screen may change under this one: it waits for its turn.
  while (co_await MessageBox::Show(message) == MsgResult::None) co_await NextFrame();
}

}  // namespace olvex
