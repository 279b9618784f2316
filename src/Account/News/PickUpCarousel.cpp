/*
 * Shows one pick-up at a time and moves on after five seconds, or at once when the player taps an
 * arrow. Fill, the timer and the arrows share PickUpNewsChange, which also recolours the counters.
 */
#include "Account/News/PickUpCarousel.h"

#include "Platform/Window/Desktop.h"

namespace olvex {

void PickUpCarousel::Fill(std::vector<NewsData> pickUpNewses) {
  pickUpNewses_ = std::move(pickUpNewses);
  const int count = static_cast<int>(pickUpNewses_.size());
  Object& parent = refs_.pickUpCounterParent;
  // Each counter gets 44 units until the row is full: 3 items take 132, while 11 would need 484
  // and are squeezed into a parent 460 wide.
  const Rect row = parent.Area().Centred(std::min(44.0f * count, parent.rect.w), parent.rect.h);
  for (int i = 0; i < count; ++i) {
    pickUpCounterImages_.push_back(
        &ui::Hexagon(parent, fmt::format("Counter {}", i), row.Column(i, count).Centre(), 26, ui::kLine));
  }
  refs_.content.SetActive(count > 0);
  PickUpNewsChange(0);
}

void PickUpCarousel::PickUpNewsChange(int difference) {
  changeTimer_ = 0;
  const int count = static_cast<int>(pickUpNewses_.size());
  if (count == 0) return;
  pickUpCounterImages_[nowDisplayPickUpNews_]->style.fill = ui::kLine;
  // Adding count keeps a step back from going negative: of 3 items, going back from 0 gives (0 - 1
  // + 3) % 3 = 2.
  nowDisplayPickUpNews_ = (nowDisplayPickUpNews_ + difference + count) % count;
  pickUpCounterImages_[nowDisplayPickUpNews_]->style.fill = ui::kCyan;

  const NewsData& news = pickUpNewses_[nowDisplayPickUpNews_];
  refs_.pickUpNewsImage.sprite = news.Sprite;
  refs_.title.SetText(news.Title);
  refs_.body.SetText(news.Body.Body);
}

void PickUpCarousel::OnClickPickUpNews() {
  if (pickUpNewses_.empty()) return;
  const BodyClass& body = pickUpNewses_[nowDisplayPickUpNews_].Body;
  if (body.LinksToScene()) refs_.fade.SceneChange(body.Linked);
  if (body.LinksToWeb()) Desktop::OpenUrl(body.Linked);
}

void PickUpCarousel::Update() {
  constexpr float kSecondsEach = 5;
  constexpr float kFadeInSeconds = 0.3f;
  changeTimer_ += Time::Delta();
  if (changeTimer_ >= kSecondsEach) PickUpNewsChange(1);
  // Starts at 0.3 after a change and is full after 0.7 * 0.3 = 0.21 seconds. A single item stays
  // opaque, or it would flicker on each round.
  refs_.pickUpNewsImage.color.a = pickUpNewses_.size() > 1 ? std::min(0.3f + changeTimer_ / kFadeInSeconds, 1.0f) : 1;
}

}  // namespace olvex
