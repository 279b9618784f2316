/*
 * Makes cards that start out hidden on the canvas, moves them into a named rack and keeps them
 * there in order, fading in. The rack works out its slots anew every frame, so nothing has to tell
 * it that a card has come or gone.
 */
#include "MultiPlay/Room/RoomCard.h"

#include "MultiPlay/Room/RoomRules.h"

namespace olvex {
namespace {

// Every child of a rack must carry a `RoomCard`, so nothing else may be added under one.
ActorNumber OwnerOf(const std::unique_ptr<Object>& card) { return card->Get<RoomCard>()->Owner(); }

}  // namespace

Object& RoomCard::NewObject(std::string name, Vec2 size) {
  Object& card = Scene::Instance().Canvas().AddChild(std::move(name), Rect{0, 0, size.x, size.y});
  card.tag = kTag;
  card.SetActive(false);
  return card;
}

std::size_t RoomCard::Gather(std::string_view rackName, float scale) {
  const std::vector<RoomCard*> cards = All<RoomCard>();
  for (RoomCard* card : cards) card->PlaceIn(rackName, scale);
  return cards.size();
}

void RoomCard::PlaceIn(std::string_view rackName, float scale) {
  Object& rack = *Scene::Find(rackName);
  // A card that is already in the rack is left alone, so gathering again does not restart its
  // fade.
  if (object().Parent() == &rack) return;
  object().SetParent(rack);
  object().scale = {scale, scale, 1};
  object().position = Vec3(0);
  object().alpha = 0;
  object().SetActive(true);
}

// The card stays until the frame ends: a change of scene then never shows a frame without it.
void RoomCard::OnRemoved() {
  // Without its tag the card is no longer found by `All` or `Gather` in the time it has left.
  object().tag.clear();
  object().Destroy();
}

void CardRack::Update() {
  constexpr float kFadeSeconds = 0.2f;
  const auto cards = object().Children();
  for (const auto& card : cards) {
    // The slot follows from the players' numbers, not from the order of the children: among actors
    // 1, 4 and 7, the card of 4 has one before it and takes slot 1.
    const auto earlier = std::ranges::count_if(cards, [&](const auto& it) { return OwnerOf(it) < OwnerOf(card); });
    card->rect = Slot(static_cast<int>(earlier), static_cast<int>(cards.size())).Centred(card->rect.w, card->rect.h);
    card->alpha = std::min(1.0f, card->alpha + static_cast<float>(Time::Delta()) / kFadeSeconds);
  }
}

Rect CardRack::Slot(int index, int count) const {
  constexpr int kSlots = RoomRules::kMaxPlayers;
  if (layout_ == Layout::Rows) return object().Area().Row(index, kSlots, gap_);
  const Rect slot = object().Area().Column(index, kSlots, gap_);
  // Two cards in columns 433 wide with gaps of 20 move by (4 - 2) * 453 / 2 = 453, which puts them
  // in the middle two columns.
  return slot.Moved(static_cast<float>(kSlots - count) * (slot.w + gap_) / 2, 0);
}

}  // namespace olvex
