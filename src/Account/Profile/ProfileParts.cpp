/*
 * Turns the raw values of a profile into what is drawn: a rating into coloured digits, and ids and
 * grades into sprites and text. The constructors create the widgets once, and the Show methods
 * afterwards only swap their contents, so they can be called again after each change. Ids that are
 * not found fall back to a default picture or title.
 */
#include "Account/Profile/ProfileParts.h"

#include "Account/Achieve/tAchieveList.h"
#include "Common/Image/IconInfoManager.h"
#include "Platform/Text/NumberFormat.h"

namespace olvex {

void ShowRating(Text& label, float rate) {
  constexpr std::array kBandFloors{5.0f, 10.0f, 12.0f, 14.0f, 16.0f, 18.0f};
  constexpr std::array kBandColors{ui::kText, ui::kGreen, ui::kCyan, ui::kLilac, ui::kGold, ui::kOrange, ui::kMagenta};
  constexpr float kRainbowFloor = 19;
  const std::string digits = FormatNumber(rate, "0.000");
  // Six characters are indexed below, which "19.250" just provides, so the length is tested before
  // the rainbow is used.
  if (rate >= kRainbowFloor && digits.size() >= 6) {
    label.SetRichText(
        fmt::format("<color=#ffb3b3>{}<color=#feffb3>{}{}<color=#b3ffbe>{}<color=#b3fff4>{}<color=#d5b3ff>{}",
                    digits[0], digits[1], digits[2], digits[3], digits[4], digits[5]));
    return;
  }
  label.SetText(digits);
  // The search counts the floors that the rate has reached, and that count is the colour's index.
  // A rate of 12.0 has reached 5, 10 and 12, so it takes index 3, while 11.9 takes index 2. There
  // must be one colour more than there are floors.
  label.SetPaint(kBandColors[std::upper_bound(kBandFloors.begin(), kBandFloors.end(), rate) - kBandFloors.begin()]);
}

void ShowIcon(Image& image, std::string_view iconId) {
  const auto parts = IconInfoManager::AnalysisIconId(iconId);
  const std::string picture = IconInfoManager::GetIcon(iconId);
  image.SetSprite(picture.empty() ? IconInfoManager::GetIcon(IconInfoManager::DEFAULT_ICONID) : picture);
  image.fit = Fit::Stretch;
  // Written on every call, because an image that showed a jacket before would otherwise stay
  // stretched.
  image.object().scale.x = !picture.empty() && parts && parts->eIconType == IconInfo::IconType::Jacket ? 1.4f : 1;
}

TitlePlate::TitlePlate(Object& parent, std::string name, Rect rect)
    : achieveBack(ui::Art(parent, std::move(name), rect, {}, Fit::Stretch)),
      title(ui::Marquee(achieveBack.object(), "Mask", achieveBack.object().Area().Inset(16, 0),
                        ui::kBody.Sized(std::max(20.0f, std::round(rect.h / 2))).Centred())) {}

void TitlePlate::Show(std::string_view achieveId) const {
  constexpr int kFrames = 6;
  const AchieveData* row = tAchieveList::Find(achieveId);
  // The rank is also the number of the frame picture, so a rank outside 0 to 5 is handled like an
  // unknown id.
  const bool known = row != nullptr && row->AchieveRank >= 0 && row->AchieveRank < kFrames;
  achieveBack.SetSprite(fmt::format("TitleFrames/{}", known ? row->AchieveRank : 0));
  title.TextChangeAuto(known ? std::string_view(row->AchieveStr) : "Nice to meet you!");
}

DanEmblem::DanEmblem(Object& parent, std::string name, Rect rect)
    : root(parent.AddChild(std::move(name), rect)),
      emblemBack(ui::Art(root, "Ground", root.Area())),
      emblemFrame(ui::Art(root, "Frame", root.Area())),
      emblemNumber(ui::Art(root, "Number", root.Area())),
      emblemRibbon(ui::Art(root, "Ribbon", root.Area())) {}

std::optional<int> DanEmblem::BandOf(int dan) {
  // Indexed by grade minus one: grades 1 to 3 share band 0, grade 8 is in band 2 and grade 12 in
  // band 6.
  constexpr std::array kBands{0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6};
  if (dan < 1 || dan > std::ssize(kBands)) return std::nullopt;
  return kBands[dan - 1];
}

void DanEmblem::Show(int dan) const {
  if (dan > 0) return Show(dan, DanEmblemManager::GetDanStatus(dan));
  for (Image* layer : {&emblemBack, &emblemFrame, &emblemNumber, &emblemRibbon}) layer->sprite = nullptr;
}

void DanEmblem::Show(int dan, const DanEmblemStatus& status) const {
  const std::optional<int> band = BandOf(dan);
  if (band) emblemBack.SetSprite(fmt::format("Emblem/Back{}", *band));
  emblemNumber.SetSprite(band ? fmt::format("Emblem/Number{}", dan) : "");
  emblemFrame.SetSprite(status.IsGoldClear ? "Emblem/FrameGold" : "Emblem/FrameSilver");
  // IsGoldFrame decides the ribbon here, while the frame above goes by IsGoldClear. Gold wins if
  // both ribbon flags are set.
  emblemRibbon.SetSprite(status.IsGoldFrame ? "Emblem/RibbonGold" : status.IsFrame ? "Emblem/RibbonSilver" : "");
}

}  // namespace olvex
