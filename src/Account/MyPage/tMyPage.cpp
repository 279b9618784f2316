/*
 * Runs the account panel: checks and sends the registration form, logs in, changes the name and
 * fills in the counts. Open chooses between the form and the summary by whether a login is
 * remembered. Registration and login block the screen while they wait, then end in a message box
 * and, on success, a scene change. The name change shows a notice instead, and a flag set with it
 * tells Update what the next tap does.
 */
#include "Account/MyPage/tMyPage.h"

#include "Account/PlayFab/PlayFabUser.h"
#include "Account/PopUpMenu/tPopUpMenu.h"
#include "Account/User/MyUserData.h"
#include "Common/MessageBox/MessageBox.h"
#include "Common/System/NowLoding.h"
#include "Common/System/TitleSceneManager.h"
#include "Common/Ui/Caption.h"
#include "Platform/Text/NumberFormat.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Text/Utf8.h"

namespace olvex {
namespace {

// Works on decoded characters because the full-width space U+3000 takes three bytes in UTF-8. "a
// b" becomes "ab", and a name of nothing but these two spaces becomes empty, which Objection then
// refuses.
std::string WithoutSpaces(std::string_view name) {
  std::u32string characters = Utf8::Decode(name);
  std::erase_if(characters, [](char32_t character) { return character == U' ' || character == U'\u3000'; });
  return Utf8::Encode(characters);
}

// The first failed check decides the message, so an empty field is reported before passwords that
// differ, and those before a short one. A password of length 5 is refused, one of length 6 passes.
std::optional<MsgId> Objection(std::string_view email, std::string_view name, std::string_view password,
                               std::string_view confirmation) {
  constexpr int kShortestPassword = 6;
  if (email.empty() || name.empty() || password.empty() || confirmation.empty()) return MsgId::Message_00031000;
  if (password != confirmation) return MsgId::Message_00031001;
  if (Unicode::Length(password) < kShortestPassword) return MsgId::Message_00031002;
  return std::nullopt;
}

// A code other than these two gets the general message, which a failed login shows as well.
MsgId Refusal(int code) {
  if (code == PlayFabError::kNameNotAvailable) return MsgId::Message_00031012;
  return code == PlayFabError::kEmailAddressNotAvailable ? MsgId::Message_00031013 : MsgId::Message_00031011;
}

}  // namespace

void tMyPage::Awake() {
  refs_.regist.registButton.OnTap(*this, &tMyPage::RegistAccountButtonOnClick);
  refs_.login.loginButton.OnTap(*this, &tMyPage::LoginButtonOnClick);
  refs_.summary.nameChangeButton.OnTap(*this, &tMyPage::NameChange);
}

// popUpMenu has to be set before this runs, since its animator opens the panel.
void tMyPage::Open() {
  const bool isRemembered = MyUserData::IsAutoLoginMode();
  refs_.regist.registObj.SetActive(!isRemembered);
  refs_.summary.myPageObj.SetActive(isRemembered);
  if (isRemembered) ShowSummary();
  popUpMenu->animator().SetTrigger("MyPageOpen");
}

void tMyPage::Close() { popUpMenu->MyPageClose(); }

void tMyPage::ShowSummary() {
  const UserController& user = MyUserData::cUser();
  const auto ranked = [&](Rank rank) { return user.cSongPlayDataMgr.GetRankCount(SongPlayMode::Regular, rank); };
  const auto medalled = [&](Medal medal) {
    return user.cSongPlayDataMgr.GetSoundStatusCount(SongPlayMode::Regular, medal);
  };
  // The order has to match Summary::counts, because the loop pairs numbers and texts by index
  // alone.
  const std::array counts{ranked(Rank::S), ranked(Rank::AAA),          ranked(Rank::AA),
                          ranked(Rank::A), medalled(Medal::FullCombo), medalled(Medal::AllJust)};
  for (size_t i = 0; i < counts.size(); ++i) refs_.summary.counts[i]->SetText(NumberText(counts[i], "000"));
  refs_.summary.blueBoxCount.SetText(NumberText(user.cPlayerDataMgr.cPlayerData.GetBlueBox(), "00"));
}

Task<> tMyPage::RegistAccountButtonOnClick() {
  const RegistForm& form = refs_.regist;
  const std::string email = form.registMailInput.GetText();
  const std::string password = form.passwordInput.GetText();
  const std::string name = WithoutSpaces(form.userNameInput.GetText());
  if (const auto objection = Objection(email, name, password, form.passwordConfirmInput.GetText())) {
    co_await MessageBox::Show(*objection);
    co_return;
  }

  SetBusy(true);
  const auto response = co_await PlayFabUser::RegisterPlayFabUserAsync(email, password, name, 1);
  SetBusy(false);
  if (response.bResponseResult) {
    MyUserData::ChangedOutLoginMode(email, password);
    co_await Welcome();
  } else {
    // A failed response may carry no error, so a default one stands in and Refusal still has a
    // code to choose by.
    const int code = response.cPlayFabError.value_or(PlayFabError{}).errorCode;
    Log::Error("Registration failed with code {}", code);
    co_await MessageBox::Show(Refusal(code));
  }
}

Task<> tMyPage::LoginButtonOnClick() {
  SetBusy(true);
  const bool loggedIn =
      co_await MyUserData::Login(refs_.login.loginEmailInput.GetText(), refs_.login.loginPasswordInput.GetText(), 1);
  SetBusy(false);
  if (loggedIn) {
    co_await Welcome();
  } else {
    co_await MessageBox::Show(MsgId::Message_00031011);
  }
}

Task<> tMyPage::Welcome() {
  co_await MessageBox::Show(MsgId::Message_00031010);
  TitleSceneManager::MoveScene();
}

Task<> tMyPage::NameChange() {
  if (co_await MyUserData::cUser().ChangeUserName(refs_.summary.userName.GetText(), 5)) {
    Notify(Caption("Your name was changed.\nThe game will restart."), titleFlg_);
  } else {
    Notify(Caption("Your name could not be changed.\nCheck your connection."), okFlg_);
  }
}

// A plain switch, not a counter: one call with false ends the busy state whoever began it.
void tMyPage::SetBusy(bool busy) {
  refs_.tapBlocker.SetActive(busy);
  busy ? NowLoding::Show() : NowLoding::Hide();
}

// The caller's flag decides what the next tap does: okFlg_ closes the notice, titleFlg_ leaves the
// scene.
void tMyPage::Notify(std::string_view notice, bool& flag) {
  flag = true;
  refs_.textBox.Generate(notice);
  refs_.textBox.object().SetActive(true);
}

void tMyPage::Update() {
  if (!Input::PointerDown()) return;
  // Notice and reward window close on the same tap. Clearing rewardFlg also lets StartAdvert run
  // again, which refuses while the window is up.
  if (okFlg_ || rewardFlg) {
    okFlg_ = rewardFlg = false;
    refs_.textBox.object().SetActive(false);
    refs_.rewardObj.SetActive(false);
    SetBusy(false);
  }
  if (titleFlg_) TitleSceneManager::MoveScene();
}

}  // namespace olvex
