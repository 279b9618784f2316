/*
 * Shows the how-to-play pages, each with a clip, a heading, a text and a page number. `page_`
 * selects all four: `Start` draws the first page, and `PageChange` moves the index and draws
 * again. `Update` plays a clip by key, leaving `page_` and the texts as they are.
 */
#include "Account/Tutorial/TutorialScripts.h"

#include "Common/System/tBGMPlayer.h"
#include "Common/Ui/Caption.h"
#include "Platform/Input/Input.h"

namespace olvex {
namespace {

struct Lesson {
  Caption heading;
  Caption text;
};

constexpr std::array<Lesson, 5> kLessons{{
    {Caption("Tap notes"), Caption("Touch the lane just as the note reaches the line.\n\nOn a keyboard, A S D F G H J "
                                   "K L ; are the lanes from left to right.")},
    {Caption("Long notes"),
     Caption("Touch as the head reaches the line, and keep your finger on the lane until the tail has passed.")},
    {Caption("Hold notes"), Caption("These need no tap. Just have a finger resting on the lane as they pass.")},
    {Caption("Moving lanes"),
     Caption("Lanes slide, split and change their width with the music. Follow the lane, not the place.")},
    {Caption("Damage notes"), Caption("Keep your fingers off the lane while these pass, or they cost you life.")},
}};
constexpr int kPages = kLessons.size();

}  // namespace

void TutorialScripts::Start() {
  tBGMPlayer::Instance().TitleMusicPlay();
  ShowPage();
}

void TutorialScripts::PageChange(bool up) {
  // Going back adds `kPages - 1`, since a negative left operand would give a negative remainder:
  // from page 0, (0 + 4) % 5 is 4, the last page.
  page_ = (page_ + (up ? 1 : kPages - 1)) % kPages;
  ShowPage();
}

void TutorialScripts::Update() {
  if (Input::KeyDown(Key::Space)) ShowClip(3);
  if (Input::KeyDown(Key::Z)) ShowClip(2);
  if (Input::KeyDown(Key::X)) ShowClip(1);
}

void TutorialScripts::ShowPage() {
  ShowClip(page_);
  refs_.heading.SetText(kLessons[page_].heading);
  refs_.caption.SetText(kLessons[page_].text);
  refs_.pageNumber.SetText(fmt::format("{} / {}", page_ + 1, kPages));
}

// `clip` counts from 0 and the clip names from 1, so index 3 plays "Tutorial/4".
void TutorialScripts::ShowClip(int clip) { refs_.videoPlayer.Play(fmt::format("Tutorial/{}", clip + 1)); }

}  // namespace olvex
