/*
 * Creates five framed jackets once, then on each Show refits them to the songs given.
 */
#include "SongSelect/Course/CourseJackets.h"

namespace olvex {

CourseJackets::CourseJackets(Object& parent, Rect rect) : root_(parent.AddChild("Jackets", rect)) {
  constexpr int kMostSongs = 5;
  for (int i = 0; i < kMostSongs; ++i) {
    Shape& frame = ui::Box(root_, fmt::format("Song {}", i + 1), {}, kWhite);
    slots_.emplace_back(&frame, &ui::Art(frame.object(), "Jacket", {}, {}, Fit::Cover));
  }
}

void CourseJackets::Show(const std::vector<CourseItemData::Song>& songs) const {
  // Songs past the fifth are not shown. With three songs, frames 0 to 2 split the width into three
  // columns and the other two are hidden.
  const int count = static_cast<int>(std::min(songs.size(), slots_.size()));
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const auto [frame, jacket] = slots_[i];
    frame->object().SetActive(i < count);
    if (i >= count) continue;
    frame->object().rect = root_.Area().Column(i, count, 10);
    frame->style.fill = songs[i].appearance.diffColor;
    jacket->object().rect = frame->object().Area().Inset(4);
    jacket->SetSprite(songs[i].jacket);
  }
}

}  // namespace olvex
