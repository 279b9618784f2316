/*
 * Draws one boss card and places it on the pile. The constructor creates the parts once,
 * UpdateContent refills them from a row of the list, and UpdatePosition turns the card's place
 * along the list into rotation, fade and draw order. The card shares the awakened flag with
 * VssMain: its button flips the flag there, and the list refresh that follows brings the change
 * back through UpdateContent.
 */
#include "SongSelect/Boss/VssCell.h"

#include <numeric>

#include "Common/Image/BossImage.h"
#include "Common/System/ySaveData.h"

namespace olvex {

VssCell::VssCell()
    : vssMain_(*Scene::Find<VssMain>(VssMain::kObjectName)),
      back_(object().Add<Shape>(ui::look::Edged(ui::look::kWindow, ui::kOrange))),
      boss_(ui::Art(object(), "Boss", {28, 20, 430, 430})),
      name_(ui::Label(object(), "Name", {490, 84, 530, 100}, {}, ui::kStrong.Sized(68))),
      chosen_(ui::Pill(object(), "Chosen", {820, 36, 200, 44}, Caption("IN BATTLE"), ui::kOrange).object()),
      hp_(ui::HpGauge(object(), "Hp", {490, 262, 530, 48})),
      hpText_(ui::Stat(object(), "HpLeft", {490, 204, 530, 52}, "HP", ui::kNumber.Sized(36))),
      complete_(ui::Pill(object(), "Complete", {93, 376, 300, 64}, "COMPLETE").object()),
      imageChange_(ui::LinkButton(object(), "ImageChange", {490, 344, 340, 76}, "Shuffle", Caption("OTHER FORM"))) {
  ui::Label(object(), "Number", {492, 40, 300, 36}, "BOSS", ui::kEyebrow.Painted(ui::kOrange));
  ui::Label(object(), "RewardCaption", {40, 456, 980, 32}, Caption("Each gauge that breaks unlocks a song"),
            ui::kNote.Sized(22));
  // Slot i belongs to gauge i, the same index that UpdateContent uses for Hp and Jackets.
  for (int gauge = 0; gauge < BossInfo::kGauges; ++gauge) rewards_.push_back(AddRewardSlot(gauge));
  imageChange_.OnTap(vssMain_, &VssMain::ImageChange);
  object().Get<Button>()->pressedScale = 1;
}

VssCell::RewardSlot VssCell::AddRewardSlot(int gauge) {
  // Indexed by gauge without a check, so it needs a colour for each of BossInfo::kGauges.
  constexpr std::array kGaugeColors{ui::kCyan, ui::kBlue, ui::kGreen, ui::kGold, ui::kRed};
  const Rect slot = Rect{40, 496, 980, 134}.Column(gauge, BossInfo::kGauges, 16);
  Object& root = ui::Box(object(), fmt::format("Reward {}", gauge), slot, kGaugeColors[gauge]).object();
  const RewardSlot reward{
      .root = root,
      .jacket = ui::Art(root, "Jacket", root.Area().Inset(3), {}, Fit::Cover),
      .insanity = ui::Pill(root, "Insanity", {22, 94, slot.w - 44, 32}, "INSANITY", ui::kText).object(),
      .earned = ui::Hexagon(root, "Earned", {slot.w - 28, 30}, 48, ui::kGreen, ui::kInk).object(),
  };
  ui::Glyph(reward.earned, reward.earned.Area().Centred(28, 28), "Check", ui::kInk);
  return reward;
}

void VssCell::UpdateContent(const VssItemData& item) {
  // A boss that can awaken shows its awakened form while its card is unselected. Only the selected
  // card follows the player's switch in VssMain.
  const bool awakened = item.Kakusei && (!IsSelected() || vssMain_.kakusei);
  name_.SetText(awakened ? "覚醒" + item.Name : item.Name);
  boss_.SetSprite(BossImage::GetBossImage(awakened ? item.Bossimg + "+" : item.Bossimg));
  imageChange_.object().SetActive(item.Kakusei);
  chosen_.SetActive(item.Bossimg == ySaveData::LoadBossName());
  // The cards overlap, so only the selected one may take touches.
  object().takesTouches = IsSelected();

  const auto [lite, blue, green, yellow, red] = item.Hp;
  const int total = std::reduce(item.Hp.begin(), item.Hp.end());
  hp_.Generate(lite, blue, green, yellow, red, total - item.Damage);
  // Damage can exceed the total. With 1000 points and 1200 damage the text reads "0 / 1000" and
  // the card counts as complete.
  hpText_.SetText(fmt::format("{} / {}", std::max(total - item.Damage, 0), total));
  complete_.SetActive(item.Damage >= total);

  int breaksAt = 0;
  for (size_t i = 0; i < rewards_.size(); ++i) {
    // Gauges break in order, so each threshold is a running sum. Gauges of 100, 200 and 300 break
    // at 100, 300 and 600, and 350 damage marks the first two as earned.
    breaksAt += item.Hp[i];
    rewards_[i].root.SetActive(!item.Jackets[i].jacket.empty());
    rewards_[i].jacket.SetSprite(item.Jackets[i].jacket);
    rewards_[i].insanity.SetActive(item.Jackets[i].isInsanity);
    rewards_[i].earned.SetActive(item.Damage >= breaksAt);
  }
}

void VssCell::UpdatePosition(float position) {
  constexpr float kTopOfPile = 0.75f;
  // At position 1 the card lies at the bottom, tilted by 15 and half dark. At 0.25, the list's
  // anchor, risen is 1 and swept is 0, so it is upright and fully lit. From there to 0 it slides
  // 500 to the left, turns to -25 and fades out.
  const float height = 1 - position;
  const float risen = std::min(height, kTopOfPile) / kTopOfPile;
  const float swept = std::max(height - kTopOfPile, 0.0f) / (1 - kTopOfPile);

  Object& card = object();
  card.rect = card.Parent()->Area().Centred(kSize.w, kSize.h).Moved(-500 * swept, 0);
  // The canvas's y runs downwards, so its angles turn clockwise.
  card.rotation.z = 15 * (1 - risen) - 25 * swept;
  card.alpha = 1 - swept;
  // Neighbours are a quarter of the list apart, which puts their orders five apart, enough to
  // survive the cast to int.
  card.order = Scene::kCanvasOrder + 1 + static_cast<int>(height * 20);
  back_.color = Mix(kBlack, kWhite, 0.5f + 0.5f * risen);
}

}  // namespace olvex
