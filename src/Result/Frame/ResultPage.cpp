/*
 * Lays out the full-screen result page and prepares the two animators that bring it in. The panels
 * are in place from the start, but their content waits for "ScoreOpen", which ResultWindow
 * triggers, and the buttons wait for "ButtonIn" or stay away on "Empty", which ResultBase
 * triggers. Frame gathers the parts into the Refs that a ResultBase controller works with.
 */
#include "Result/Frame/ResultPage.h"

#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "Result/Frame/ResultWindow.h"
#include "Result/Sharing/tClipboadFade.h"
#include "Result/Unlock/tSongUnlockWindow.h"

namespace olvex {
namespace {

// The gaps are 24 units: the strip ends at 330 and the panels start at 354, the score panel ends
// at 1124 and the judge panel starts at 1148. Strip and judge panel share the right edge at 1856.
constexpr Rect kSongStrip{64, 160, 1792, 170};
constexpr Rect kScorePanel{64, 354, 1060, 546};
constexpr Rect kJudgePanel{1148, 354, 708, 546};

// A slot is 306 wide and the next starts 330 further on, which leaves a gap of 24.
Rect ActionSlot(int index) { return {ui::kActions.x + 330.0f * index, ui::kActions.y, 306, ui::kActions.h}; }

/// The hidden content of a panel that stands empty until the score is revealed.
Object& Content(Object& parent, std::string name, Rect rect) {
  // Only the child is hidden, so the empty panel itself stays in view.
  Object& content = ui::Panel(parent, std::move(name), rect).AddChild("Content");
  content.SetActive(false);
  return content;
}

/// How far, from 0 to 1, `t` has come between `from` and `to`.
float Within(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

/// The figures slide in, and then the rank is stamped on them.
Animator& ScoreOpen(Object& score, Object& judges, Object& rank) {
  // The animator goes on the score's parent because the score content is inactive until this clip
  // switches it on.
  return score.Parent()->Add<Animator>().Define({.name = "ScoreOpen", .seconds = 0.6f, .pose = [&](float t) {
                                                   // The slide takes the first half of the 0.6 seconds,
                                                   // moving the content from 36 units left of its place
                                                   // to 0.
                                                   const float slid = Ease::OutCubic(Within(t, 0, 0.5f));
                                                   for (Object* content : {&score, &judges}) {
                                                     content->SetActive(true);
                                                     content->alpha = slid;
                                                     content->position.x = 36 * (slid - 1);
                                                   }
                                                   rank.alpha = Within(t, 0.3f, 0.6f);
                                                   // The rank shrinks from 1.8 to 1, starting at 0.3 of
                                                   // the clip. OutBack overshoots before it settles, so
                                                   // the rank dips slightly below full size, like a
                                                   // stamp pressed down.
                                                   rank.scale = Vec3(1.8f - 0.8f * Ease::OutBack(Within(t, 0.3f, 1)));
                                                 }});
}

ResultWindow& AddWindow(Object& panels, Object& score, PlayModes playmode) {
  Object& judges = Content(panels, "JudgePanel", kJudgePanel);
  ui::Label(score, "Caption", {48, 44, 300, 36}, "SCORE", ui::kEyebrow.Sized(24));
  ui::Label(score, "ComboCaption", {48, 462, 190, 44}, "MAX COMBO", ui::kEyebrow);
  Image& rank = ui::Art(score, "Rank", {660, 34, 400, 400});
  // The window component sits on `panels`, which is active, and not on the hidden content. At a
  // font size of 44 a row is 66 high, so even all seven rows need only 462 of the panel's 546.
  return panels.Add<ResultWindow>({
      .rows = JudgeRows(judges, judges.Area().Inset(48, 24), 44),
      .rankImage = rank,
      .medalImage = ui::Art(score, "Medal", {376, 320, 100, 100}),
      .medalName = ui::Pill(score, "MedalName", {48, 337, 310, 66}),
      .scoreText = &ui::Label(score, "Score", {44, 90, 620, 160}, {}, ui::kNumber.Sized(140)),
      .hiScoreText = &ui::Label(score, "Gain", {48, 244, 500, 52}, {}, ui::kNumber.Sized(40).Painted(ui::kCyan)),
      .maxComboText = &ui::Label(score, "MaxCombo", {250, 452, 150, 60}, {}, ui::kNumber),
      .anim = &ScoreOpen(score, judges, rank.object()),
      .playmode = playmode,
  });
}

Animator& Staging(const ui::Page& page, Object& panels, Object& buttons) {
  Object& back = page.back.object();
  Object& note = ui::EmptyNote(page.root, "NoResult", ui::kContent, "Note", Caption("There is no result to show."));
  for (Object* later : {&back, &buttons, &note}) later->SetActive(false);
  // The clips run after this function has returned. Capturing by reference works because every
  // captured name is itself a reference to a scene object; a local value would have to be captured
  // by copy.
  const auto buttonIn = [&](float t) {
    back.SetActive(true);
    buttons.SetActive(true);
    back.alpha = buttons.alpha = Ease::OutCubic(t);
    // Uses the alpha set on the line before, so the buttons rise from 60 to 0 with the same easing
    // as their fade.
    buttons.position.y = 60 * (1 - buttons.alpha);
  };
  // Only the way back is offered: the other buttons stay hidden, as there is nothing to share or
  // retry.
  const auto empty = [&](float) {
    panels.SetActive(false);
    note.SetActive(true);
    back.SetActive(true);
  };
  return page.root.Add<Animator>()
      .Define({.name = "ButtonIn", .seconds = 0.25f, .pose = buttonIn})
      .Define({.name = "Empty", .pose = empty});
}

}  // namespace

// Members are built in the order of their declaration, and later ones use earlier ones: the window
// needs the score content, and the animator needs the page, panels and buttons. A withheld retry
// button is null, and its slot stays empty.
ResultPage::ResultPage(Scene& scene, const ui::Words& caption, Retry retry, PlayModes playmode)
    : page(scene, "RESULT", caption),
      userTab(AddUserTab(page)),
      panels(page.root.AddChild("Panels")),
      song(AddSongFrame(panels, kSongStrip)),
      score(Content(panels, "ScorePanel", kScorePanel)),
      window(AddWindow(panels, score, playmode)),
      buttons(page.root.AddChild("Buttons")),
      copyButton(ui::TextButton(buttons, "Copy", ActionSlot(0), Caption("COPY"))),
      shareButton(ui::TextButton(buttons, "Share", ActionSlot(1), Caption("SHARE"))),
      retryButton(retry == Retry::Offered ? &ui::TextButton(buttons, "Retry", ActionSlot(2), Caption("RETRY"))
                                          : nullptr),
      nextButton(ui::PrimaryButton(buttons, "Next", ui::kPrimaryAction, Caption("NEXT"))),
      clipboard(AddClipboardNotice(page.root)),
      animator(Staging(page, panels, buttons)) {}

// Call this once per page, since each call adds another rate label and another unlock window.
ResultBase::Refs ResultPage::Frame() {
  song.ShowHandOff();
  Text& ratePlus = ui::Label(page.root, "RatePlus", {1616, 114, 248, 44}, {},
                             ui::kNumber.Sized(32).Painted(ui::kCyan).Right().Shadowed());
  // Stays hidden until UpdateRateDisplay finds that the rate has risen.
  ratePlus.object().SetActive(false);
  return {.background = page.backdrop,
          .fade = page.fade,
          .cUserTab = &userTab,
          .ratePlus = &ratePlus,
          .cResulWindow = &window,
          .cSongUnlockWindow = &AddSongUnlockWindow(page.root),
          .clipboadObj = &clipboard,
          .backButton = &page.back,
          .homeButton = &nextButton,
          .TweetButton = &shareButton,
          .retryButton = retryButton,
          .clipboardButton = &copyButton,
          .resultAnim = &animator};
}

}  // namespace olvex
