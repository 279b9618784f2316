#pragma once

#include <vector>

#include "Platform/Rooms/NetworkObject.h"
#include "Platform/Scene/Scene.h"

namespace olvex {

/// Something that stands for one member on every member's screen. It is unseen until it is placed in a `CardRack`.
class RoomCard : public Component, public NetworkObject {
 public:
  static constexpr const char* kTag = "WaitingRoomUserTab";

  /// Makes the object that a card is then built on.
  static Object& NewObject(std::string name, Vec2 size);

  /// The scene's cards of one kind, in the order in which their players came.
  template <class Card>
  static std::vector<Card*> All() {
    std::vector<Card*> cards;
    Collect(Scene::Instance().Canvas(), cards);
    std::ranges::sort(cards, {}, &Card::Owner);
    return cards;
  }

  /// Places every card of the scene, and gives their number.
  static std::size_t Gather(std::string_view rackName, float scale);
  void PlaceIn(std::string_view rackName, float scale);

 private:
  template <class Card>
  static void Collect(const Object& under, std::vector<Card*>& cards) {
    if (under.tag == kTag) return cards.push_back(under.Get<Card>());
    for (const auto& child : under.Children()) Collect(*child, cards);
  }

  void OnRemoved() override;
};

/// Keeps the cards under its object in slots, one beside or below the other, and closes the gap when one goes.
class CardRack final : public Component {
 public:
  enum class Layout {
    /// Four slots, filled from the top.
    Rows,
    /// Four slots' worth of columns, with those in use in the middle.
    Columns,
  };

  CardRack(Layout layout, float gap) : layout_(layout), gap_(gap) {}

 private:
  void Update() override;
  Rect Slot(int index, int count) const;

  Layout layout_;
  float gap_;
};

}  // namespace olvex
