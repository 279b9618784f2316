#pragma once

#include <array>

#include "Account/MyPage/tAdmobReward.h"
#include "Common/System/WindowHelpers.h"
#include "Common/Ui/Modal.h"
#include "Platform/Controls/TextField.h"

namespace olvex {

class tPopUpMenu;

/// The account panel: registration and login for a guest; counts, the name change and the advert for a player.
/// A new account is handed to the title's automatic login rather than loaded here.
class tMyPage : public Component {
 public:
  struct RegistForm {
    Object& registObj;
    TextField& registMailInput;
    TextField& userNameInput;
    TextField& passwordInput;
    TextField& passwordConfirmInput;
    Button& registButton;
  };
  struct LoginForm {
    ui::Modal& loginObj;
    TextField& loginEmailInput;
    TextField& loginPasswordInput;
    Button& loginButton;
  };
  struct Summary {
    Object& myPageObj;
    /// Of S, AAA, AA and A, then of full combos and All Justs.
    std::array<Text*, 6> counts;
    Text& blueBoxCount;
    TextField& userName;
    Button& nameChangeButton;
  };
  struct Refs {
    RegistForm regist;
    LoginForm login;
    Summary summary;
    TextBox& textBox;
    Object& tapBlocker;
    Object& rewardObj;
    Text& rewardBoxCount;
    tAdmobReward& admobReward;
  };

  explicit tMyPage(Refs refs) : refs_(refs) {}

  tPopUpMenu* popUpMenu = nullptr;
  /// The cover of the EX-track window, which offers the advert too.
  Object* tapBlockBlueBox = nullptr;
  /// The reward window is showing.
  bool rewardFlg = false;
  /// The advert has ended and its reward is being stored.
  bool adShowComp = false;

  void Open();
  void Close();
  void LoginWindowOpen() { refs_.login.loginObj.Open(); }
  void LoginWindowClose() { refs_.login.loginObj.Close(); }

  void AdShow();
  void AdShowExTrack();
  Task<> AdShowComp();
  /// Brings the music back, with or without a reward.
  void AdEnded();
  void BgmPlay();

 private:
  void Awake() override;
  void Update() override;
  Task<> RegistAccountButtonOnClick();
  Task<> LoginButtonOnClick();
  Task<> NameChange();
  Task<> Welcome();
  void ShowSummary();
  void SetBusy(bool busy);
  void Notify(std::string_view notice, bool& flag);
  void StartAdvert(std::string_view refusal);

  Refs refs_;
  /// The next tap closes the notice; or restarts at the title.
  bool okFlg_ = false;
  bool titleFlg_ = false;
};

}  // namespace olvex
