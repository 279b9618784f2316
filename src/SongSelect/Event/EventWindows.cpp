/*
 * Lays out the two windows that an event passes through and fills them from its data. The
 * constructors create the widgets once, and each Show only rewrites what depends on the event, so
 * it can run again for another one. Small helpers turn an event into its texts and colour,
 * treating a medley apart where it has no single chart or cost. Note speed, box count and the
 * choice between paying and playing free are left to EventScreen.
 */
#include "SongSelect/Event/EventWindows.h"

#include "Common/SongData/SongData.h"
#include "Common/System/tLevelConverters.h"
#include "SongSelect/Event/EventRules.h"

namespace olvex {
namespace {

// Also places the box picture in the cost line: 36 + 6 * 32 - 4 = 224. A new size moves the box,
// and the spaces in CostLine must still leave room for it.
constexpr float kTermSize = 32;
constexpr float kTermLeft = 36;

// The settings window's right column, from 616 to 1392. It starts 56 after the chart card, which
// is 560 wide.
constexpr Rect Band(float top, float height) { return {616, top, 776, height}; }

// Keeps the same margin on both sides: a panel of 1024 leaves 1024 - 2 * 36 = 952 for the text.
Text& Term(Object& terms, std::string name, float top) {
  const Rect line{kTermLeft, top, terms.rect.w - 2 * kTermLeft, 56};
  return ui::Label(terms, std::move(name), line, {}, ui::kStrong.Sized(kTermSize));
}

// The medley test has to come first, as diffenum would take "Medley" for Normal and give it that
// colour.
Color ColorOf(const EventInfo& event) {
  return EventRules::IsMedley(event) ? ui::kGold : DifficultyAppearance::COLOR_DIFF[EventRules::diffenum(event.diff)];
}

// The level after relief, worked out from the tries so far, so it can change from one visit to the
// next.
std::string GaugeText(const EventInfo& event) {
  return fmt::format("Lv{}", EventRules::GaugeInt(event.gaugeLevel, EventRules::PlayCount(event)));
}

std::string PlayCountText(const EventInfo& event) { return fmt::format("({}回挑戦)", EventRules::PlayCount(event)); }

// The line ends in a joining word because the pill after it completes it: "and" leads to PLAY,
// "or" to FREE NOW. A medley shows the range 2~9 instead of the event's own cost.
std::string CostLine(const EventInfo& event, bool isPaid) {
  if (EventRules::IsMedley(event)) return isPaid ? "挑戦コスト：　 x2~9 and" : "挑戦コスト：　 x2~9 or";
  return fmt::format("挑戦コスト：　  x{}{}", event.cost, isPaid ? " and" : "  or");
}

// Tests the pattern instead of knowing its number. Level 0 on the first try means there is no
// gauge to survive. Otherwise the level after 99 tries is compared with the first: going from 5 to
// 2 eases, while staying at 5 does not.
Caption ReliefNote(const EventInfo& event) {
  if (EventRules::IsMedley(event)) return Caption("Clear a course of this medley to earn the reward.");
  if (EventRules::GaugeInt(event.gaugeLevel, 0) == 0) return Caption("Play to the end to earn the reward.");
  const bool eases = EventRules::GaugeInt(event.gaugeLevel, 99) < EventRules::GaugeInt(event.gaugeLevel, 0);
  return eases ? Caption("Survive the gauge to earn the reward. It eases as you keep trying.")
               : Caption("Survive the gauge to earn the reward. It never eases.");
}

}  // namespace

// The members after terms are built inside that panel, so terms has to stay declared before them.
// The names BannerClose and Ok are what the time machine's input looks for.
EventNotice::EventNotice(Object& parent)
    : window(ui::Window(parent, "Notice", {1112, 1020})),
      banner(ui::Art(window.Body(), "Banner", {0, 0, 1024, 320}, {}, Fit::Cover)),
      level(ui::LevelBadge(window.Body(), "Level", {42, 382}, 92)),
      song(ui::Label(window.Body(), "Song", {104, 336, 560, 54}, {}, ui::kStrong.Sized(36))),
      difficulty(ui::Label(window.Body(), "Difficulty", {104, 390, 560, 36}, {}, ui::kEyebrow.Sized(24))),
      gauge(ui::Label(window.Body(), "Gauge", {680, 336, 344, 92}, {}, ui::kStrong.Painted(ui::kMagenta).Right())),
      terms(ui::Panel(window.Body(), "Terms", {0, 444, 1024, 364}, ui::look::kSunken)),
      cost(Term(terms, "Cost", 28)),
      costTail(ui::Pill(terms, "CostTail", {0, 34, 170, 44}, {}, ui::kCyan)),
      relief(Term(terms, "Relief", 108)),
      reliefNote(ui::Label(terms, "Note", {kTermLeft, 278, 952, 76}, {}, ui::kNote.Sized(26).Wrapped())),
      reward(Term(terms, "Reward", 188)),
      close(ui::TextButton(window.Body(), "BannerClose", {0, 828, 400, 104}, Caption("CANCEL"))),
      ok(ui::PrimaryButton(window.Body(), "Ok", {424, 828, 600, 104}, "OK")) {
  // The cost line leaves a gap for the box after its first six characters.
  ui::Art(terms, "Box", {kTermLeft + 6 * kTermSize - 4, 34, 44, 44}, "Ui/BlueBox");
  // Separates the three terms, the last of which ends at 188 + 56 = 244, from the note that starts
  // at 278.
  ui::Rule(terms, {kTermLeft, 268, 952});
  reward.SetPaint(ui::kGold);
}

void EventNotice::Show(const EventInfo& event, bool isPaid) const {
  banner.SetSprite(SongData::GetBanner(event.songName, event.bannerName));
  level.text.SetRichText(tLevelConverters::LevelText(event.level));
  level.SetColor(ColorOf(event));
  song.SetText(event.eventName);
  difficulty.SetText(event.diff);
  gauge.SetText(GaugeText(event) + " " + PlayCountText(event));
  cost.SetText(CostLine(event, isPaid));
  costTail.text.SetText(isPaid ? Caption("PLAY") : Caption("FREE NOW"));
  // Needs the new cost text to be set already, since the pill follows its width: a text 400 wide
  // puts it at 36 + 400 + 20 = 456.
  costTail.object().rect.x = kTermLeft + cost.PreferredWidth() + 20;
  relief.SetText(fmt::format("救済: {}", EventRules::GaugeTable(event.gaugeLevel)));
  reliefNote.SetText(ReliefNote(event));
  reward.SetText("報酬: " + event.unlockSongName);
}

// Price, count and box picture are children of the cost button, so they vanish with it when the
// free note takes its place in the same band.
EventSettings::EventSettings(Object& parent)
    : window(ui::Window(parent, "Setting", {1480, 800}, Caption("PLAY SETTINGS"))),
      card(window.Body(), {0, 0}, 560),
      gauge(ui::Label(window.Body(), "Gauge", {992, 0, 160, 96}, {}, ui::kNumber.Sized(64).Painted(ui::kMagenta))),
      playCount(ui::Label(window.Body(), "PlayCount", {1160, 8, 232, 88}, {}, ui::kBody.Sized(30).Right())),
      speed(ui::Stepper(window.Body(), "Speed", Band(140, 80), Caption("Note speed"))),
      costObj(ui::TextButton(window.Body(), "Boost", Band(280, 160), {})),
      price(ui::Label(costObj.object(), "Price", {36, 0, 440, 160}, {}, ui::kStrong.Wrapped())),
      blueBox(ui::Label(costObj.object(), "BlueBox", {610, 0, 140, 160}, {}, ui::kNumber.Sized(56))),
      freeNote(ui::Panel(window.Body(), "Free", Band(280, 160), ui::look::kSunken)),
      back(ui::TextButton(window.Body(), "Back", {616, 504, 260, 116}, Caption("CANCEL"))),
      play(ui::PrimaryButton(window.Body(), "Play", {900, 504, 492, 116}, Caption("PLAY"))) {
  ui::Label(window.Body(), "GaugeCaption", {616, 0, 360, 96}, Caption("Gauge"), ui::kStrong.Sized(28));
  ui::Rule(window.Body(), Band(112, 2));
  ui::Art(costObj.object(), "Box", {500, 34, 92, 92}, "Ui/BlueBox");
  ui::Label(freeNote, "Text", freeNote.Area().Inset(32, 0), Caption("While the event runs, every try is free."),
            ui::kNote.Sized(28).Centred().Wrapped());
}

// Leaves the speed and the box count alone; NoticeOK sets both just before it calls this.
void EventSettings::Show(const EventInfo& event) const {
  card.Show({
      .jacket = SongData::GetJacket(event.songName),
      .appearance = {event.diff, ColorOf(event)},
      .level = tLevelConverters::LevelText(event.level),
      .title = event.eventName,
  });
  gauge.SetText(GaugeText(event));
  playCount.SetText(PlayCountText(event));
  price.SetText(Caption("Tap to pay {} in blue boxes").Format(event.cost));
}

}  // namespace olvex
