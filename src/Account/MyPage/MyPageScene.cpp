/*
 * Builds the account panel's registration form, summary, login window and message windows, and
 * binds them to tMyPage. BuildMyPage depends on its order: first the controls, then the component
 * that holds references to them, then the links whose handlers need that component. Texts that
 * depend on the player, such as the counts, are created empty.
 */
#include "Account/MyPage/MyPageScene.h"

#include "Common/Ui/Kit.h"

namespace olvex {
namespace {

// Rows are 84 high and 104 apart, which leaves gaps of 20: row 3 spans 312 to 396 and just fits
// the registration form's 400. `form` must be wider than 330, where the field starts.
TextField& FormRow(Object& form, int row, std::string name, const ui::Words& caption, bool isPassword = false) {
  const float y = 104.0f * row;
  ui::Label(form, "Caption", {0, y, 320, 84}, caption, ui::kStrong.Sized(28));
  TextField& field = ui::Field(form, std::move(name), {330, y, form.rect.w - 330, 84},
                               isPassword ? ui::Words(Caption("6 characters or more")) : ui::Words());
  field.isPassword = isPassword;
  field.maxLength = isPassword ? 100 : 254;
  return field;
}

tMyPage::RegistForm BuildRegistForm(Object& body) {
  Object& page = body.AddChild("Regist");
  ui::Label(page, "Lead", {0, 0, page.rect.w, 90},
            Caption("An account keeps your scores, unlocks and rating, on this device and any other."),
            ui::kBody.Wrapped().FromTop());
  Object& form = page.AddChild("Form", {0, 110, page.rect.w, 400});
  // Braced initialisers run in the order written, so the rows are created from top to bottom.
  return {
      .registObj = page,
      .registMailInput = FormRow(form, 0, "RegistMail", Caption("E-mail address")),
      .userNameInput = FormRow(form, 1, "RegistName", Caption("Player name")),
      .passwordInput = FormRow(form, 2, "RegistPassword", Caption("Password"), true),
      .passwordConfirmInput = FormRow(form, 3, "RegistConfirm", Caption("Password again"), true),
      .registButton = ui::PrimaryButton(page, "RegistButton", {666, 576, 440, 104}, Caption("REGISTER")),
  };
}

// Raises a window to the pop-up order and hands the same window back, so it can wrap the call that
// builds it.
ui::Modal& OverMenu(ui::Modal& window) {
  window.object().order = ui::kPopUpOrder;
  return window;
}

tMyPage::LoginForm BuildLoginForm(Object& root) {
  ui::Modal& window = OverMenu(ui::Window(root, "Login", {1194, 530}, Caption("LOG IN")));
  Object& form = window.Body();
  // The two rows end at 104 + 84 = 188, so the button at 246 clears them by 58.
  return {
      .loginObj = window,
      .loginEmailInput = FormRow(form, 0, "LoginMail", Caption("E-mail address")),
      .loginPasswordInput = FormRow(form, 1, "LoginPassword", Caption("Password"), true),
      .loginButton = ui::PrimaryButton(form, "LoginButton", {666, 246, 440, 104}, Caption("LOG IN")),
  };
}

tMyPage::Summary BuildSummary(Object& body) {
  // The order matters beyond the layout: the six texts are handed to tMyPage by position, so a row
  // moved here moves its text to another index.
  constexpr std::array<std::pair<const char*, const char*>, 6> kCounts{{{"CountS", "RankImages/RankS"},
                                                                        {"CountAAA", "RankImages/RankAAA"},
                                                                        {"CountAA", "RankImages/RankAA"},
                                                                        {"CountA", "RankImages/RankA"},
                                                                        {"CountFC", "MedalImages/Fc"},
                                                                        {"CountAJ", "MedalImages/Aj"}}};
  Object& page = body.AddChild("Summary");
  ui::Label(page, "CountsCaption", {0, 0, 600, 30}, Caption("YOUR CHARTS"), ui::kEyebrow);
  // Pointers, because an array can't hold references; the loop sets all six before they are handed
  // on.
  std::array<Text*, 6> counts{};
  for (int i = 0; i < 6; ++i) {
    Object& card = ui::Panel(page, "Card", Rect{0, 44, page.rect.w, 220}.Column(i, 6, 14), ui::look::kSunken);
    ui::Art(card, "Badge", {0, 20, card.rect.w, 116}, kCounts[i].second);
    counts[i] = &ui::Label(card, kCounts[i].first, {0, 146, card.rect.w, 56}, {}, ui::kNumber.Centred());
  }

  ui::Label(page, "BoxesCaption", {0, 304, 600, 30}, Caption("BLUE BOXES"), ui::kEyebrow);
  ui::Art(page, "BlueBox", {0, 348, 96, 96}, "Ui/BlueBox");
  ui::Rule(page, {0, 484, page.rect.w});
  ui::Label(page, "NameCaption", {0, 524, 600, 30}, Caption("CHANGE YOUR NAME"), ui::kEyebrow);
  return {
      .myPageObj = page,
      .counts = counts,
      .blueBoxCount = ui::Label(page, "BlueBoxCount", {116, 348, 300, 96}, {}, ui::kNumber.Sized(56)),
      .userName = ui::Field(page, "NewName", {0, 572, 760, 96}, Caption("3 to 25 characters")),
      .nameChangeButton = ui::TextButton(page, "NameChangeButton", {780, 572, 326, 96}, Caption("CHANGE")),
  };
}

// The window starts with empty text, and the caller supplies the content. The hint takes the
// bottom 30 of the body, so added content has to end above it.
ui::Modal& TapAway(Object& root, std::string name) {
  ui::Modal& window = OverMenu(ui::Notice(root, std::move(name), {}, 40));
  ui::Label(window.Body(), "Hint", {0, window.Body().rect.h - 30, window.Body().rect.w, 30}, Caption("Tap to close"),
            ui::kNote.Centred());
  return window;
}

}  // namespace

tMyPage& BuildMyPage(Object& root, Object& body) {
  ui::Modal& notice = TapAway(root, "MyPageNotice");
  ui::Modal& reward = TapAway(root, "Reward");
  ui::Label(reward.Body(), "Heading", {0, 0, 952, 60}, Caption("You got blue boxes!"), ui::kHeading.Centred());
  ui::Art(reward.Body(), "BlueBox", {230, 96, 128, 128}, "Ui/BlueBox");
  Object& blocker = ui::TapBlocker(root, "MyPageBlocker");
  blocker.order = ui::kPopUpOrder;
  root.Add<tRewardInitalize>();

  // The text box relies on ui::Notice naming its text child "Text": the result of the lookup is
  // dereferenced directly, so that name must hold.
  const tMyPage::Refs refs{
      .regist = BuildRegistForm(body),
      .login = BuildLoginForm(root),
      .summary = BuildSummary(body),
      .textBox = notice.object().Add<TextBox>(*notice.Body().Find("Text")->Get<Text>()),
      .tapBlocker = blocker,
      .rewardObj = reward.object(),
      .rewardBoxCount =
          ui::Label(reward.Body(), "RewardBoxCount", {390, 96, 520, 128}, {}, ui::kNumber.Sized(80).Painted(ui::kCyan)),
      .admobReward = root.Add<tAdmobReward>(),
  };
  tMyPage& myPage = root.Add<tMyPage>(refs);
  // The two refer to each other: tMyPage needs the advert component in its Refs, so the way back
  // can only be set once tMyPage exists.
  refs.admobReward.myPage = &myPage;

  // The close button runs LoginWindowClose, so tMyPage takes part in closing the window as it does
  // in opening it.
  refs.login.loginObj.AddCloseButton([&myPage] { myPage.LoginWindowClose(); });
  ui::LinkButton(refs.regist.registObj, "LoginWindowButton", {0, 576, 560, 104}, "Person", Caption("I have an account"))
      .OnTap(myPage, &tMyPage::LoginWindowOpen);
  ui::LinkButton(refs.summary.myPageObj, "AdButton", {506, 348, 600, 96}, "Play",
                 Caption("Watch an advert for 3 boxes"))
      .OnTap(myPage, &tMyPage::AdShow);
  return myPage;
}

}  // namespace olvex
