#include "Result/Frame/SaveFailure.h"

#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Platform/Scene/Scene.h"

namespace olvex::SaveFailure {
namespace {

class Notice final : public Component {
  void Awake() override { StartTask(MessageBox::Show(MessageBox::FailureMessage())); }
};

}  // namespace

void Report() {
  // The notice goes with its scene, so the next screen may report again.
  static Ref<Notice> notice;
  if (notice || !MyUserData::cUser().isLogin()) return;
  notice = &Scene::Instance().Canvas().AddChild("SaveFailure").Add<Notice>();
}

Task<bool> Watch(Task<bool> write) {
  const bool stored = co_await write;
  if (!stored) Report();
  co_return stored;
}

}  // namespace olvex::SaveFailure
