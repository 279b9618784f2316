/*
 * Lays out the mode's entrance: the rules and the found count above, one card per game level in
 * the middle, and three links below. Each card is built from a game level and the look of the same
 * index, and returns pointers to the widgets that the manager fills later. The cards come first,
 * then the manager that receives them, and last the taps, which need both.
 */
#include "Account/Profile/ProfileHeader.h"
#include "Common/Ui/Kit.h"
#include "Eight/EightScenes.h"
#include "Eight/Select/EightSelectManager.h"

namespace olvex {
namespace {

constexpr Rect kCards{64, 420, 1792, 480};

struct CardLook {
  const char* name;
  const char* heading;
  Caption caption;
  Color color;
};

// Matched to `kGameLevels` by position. The compiler checks the size but not the order, so both
// tables have to be rearranged together. The names also serve to find the cards again when their
// taps are bound.
constexpr std::array<CardLook, kGameLevels.size()> kLooks{{
    {"StartNormal", "EASY", Caption("Hard to overlook"), ui::kGreen},
    {"StartHard", "NORMAL", Caption("Keep your eyes open"), ui::kCyan},
    {"StartMaster", "HARD", Caption("More notes, fewer clues"), ui::kGold},
    {"StartInsanity", "INSANE", Caption("Doubt everything"), ui::kMagenta},
    {"StartExtra", "SCORE ATTACK", Caption("Play through nine anomalies"), ui::kLilac},
}};

void Rules(Object& parent) {
  Object& panel = ui::Panel(parent, "Rules", {64, 160, 1247, 236});
  const auto rule = [&](int row, std::string_view symbol, Color color, const ui::Words& words) {
    const Rect line = panel.Area().Inset(36, 22).Row(row, 3);
    // The three rows share 236 - 2 * 22 = 192, so each is 64 high, and 10 above a glyph of 44
    // centres it.
    ui::Glyph(panel, {line.x, line.y + 10, 44, 44}, symbol, color);
    ui::Label(panel, "Rule", {line.x + 68, line.y, line.w - 68, line.h}, words, ui::kBody.Sized(30));
  };
  rule(0, "Rewind", ui::kGreen, Caption("If anything looks or sounds wrong, rewind."));
  rule(1, "Play", ui::kCyan, Caption("If all is as usual, play on. Get past phase 15 to clear."));
  // The figures are part of the wording and do not follow `kEightFullLife`. At 70 each, four wrong
  // calls leave 20 of 300, before any damage from notes.
  rule(2, "Warning", ui::kMagenta, Caption("A wrong call costs 70 of your 300 life."));
}

Object& Lock(Object& parent, Rect rect, const CardLook& look, int foundToOpen) {
  Object& lock =
      ui::Panel(parent, fmt::format("{}Lock", look.name), rect, {Outline::Cut, ui::kInk.WithAlpha(0.6f), ui::kLine, 3});
  // Keeps taps from the card's button beneath; `StartLevel` itself does not ask whether a level is
  // open.
  lock.Add<Blocker>();
  // Covers the best result and the start plate, down to the same lower edge at 462. The heading,
  // the label and the lamps above still show through the tinted panel.
  Object& plate = ui::Panel(lock, "Plate", {18, 236, rect.w - 36, 226}, {Outline::Cut, ui::kInk, ui::kLine, 2, 12});
  ui::Glyph(plate, {plate.rect.w / 2 - 36, 30, 72, 72}, "Lock", ui::kQuiet);
  ui::Label(plate, "Text", {12, 112, plate.rect.w - 24, 90},
            Caption("Find {} anomalies\nto unlock").Format(foundToOpen), ui::kBody.Sized(26).Centred());
  return lock;
}

/// The anomaly levels that the game level draws from, as lit hexagons.
void LevelLamps(Object& card, const GameLevel& level, Color color) {
  for (int ihenLevel = 1; ihenLevel <= 5; ++ihenLevel) {
    // Extra's range runs from 1 to 0 and would light nothing, so it is named here and lights all
    // five. The third level, with 2 to 4, lights the middle three.
    const bool lit = level.number == GameLevel::kExtra ||
                     (ihenLevel >= level.lowestIhenLevel && ihenLevel <= level.highestIhenLevel);
    // Level 3 sits on the card's middle and the others step away by 44, from -88 to +88.
    ui::Hexagon(card, "Lamp", {card.rect.w / 2 + 44.0f * (ihenLevel - 3), 200}, 36, lit ? color : kClear,
                lit ? kClear : ui::kLine);
  }
}

EightSelectManager::LevelCard Card(Object& parent, int index) {
  const GameLevel& level = kGameLevels[index];
  const CardLook& look = kLooks[index];
  const Rect rect = kCards.Column(index, kGameLevels.size(), 24);
  const Paint fill = Paint::Down({Mix(ui::kPanel, look.color, 0.35f), ui::kPanel, ui::kPanel});
  Object& card = ui::Panel(parent, look.name, rect, {Outline::Cut, fill, look.color});
  // The whole card is the button; the start plate further down is only drawn.
  card.Add<Button>();
  const float width = rect.w - 36;
  ui::Label(card, "Heading", {18, 24, width, 32}, look.heading, ui::kEyebrow.Painted(look.color).Centred());
  ui::Label(card, "Label", {18, 56, width, 72}, level.label, ui::kStrong.Sized(54).Centred());
  ui::Label(card, "Caption", {18, 130, width, 36}, look.caption, ui::kNote.Sized(22).Centred());
  LevelLamps(card, level, look.color);

  Object& best = ui::Panel(card, "Best", {18, 244, width, 124}, ui::look::kSunken);
  ui::Label(best, "Caption", {20, 12, 180, 30}, "BEST LIFE", ui::kEyebrow.Sized(20));
  // Shares its centre with the medal, as 106 - 92 / 2 = 60 and 16 + 92 / 2 = 62, and marks the
  // place while no medal is set.
  ui::Hexagon(best, "MedalSlot", {width - 60, 62}, 72, kClear, ui::kLine);
  Object& start = ui::Panel(card, "Start", {18, 384, width, 78}, {Outline::Cut, look.color, kClear, 2, 18});
  ui::Label(start, "Text", start.Area(), "START", ui::kHeading.Sized(32).Spaced(0.1f).Painted(ui::kInk).Centred());
  return {
      .score = &ui::Label(best, "Score", {20, 38, 180, 80}, {}, ui::kNumber.Sized(68)),
      .medal = &ui::Art(best, "Medal", {width - 106, 16, 92, 92}),
      .lock = &Lock(parent, rect, look, level.foundToOpen),
  };
}

}  // namespace

void BuildEightSelectScene(Scene& scene) {
  ui::Page page(scene, "BRENVOLD", Caption("Spot the anomaly"));
  page.BackTo(SceneName::Menu);
  page.backdrop.image.SetSprite("Eight/Background");
  AddUserTab(page);
  Rules(page.root);

  Object& found = ui::Panel(page.root, "Found", {1335, 160, 521, 236});
  ui::Label(found, "Caption", {36, 26, 449, 34}, Caption("ANOMALIES FOUND"), ui::kEyebrow);
  std::array<EightSelectManager::LevelCard, kGameLevels.size()> cards;
  // Fills every entry before the manager takes the array, since its Awake uses the pointers
  // unchecked.
  for (int index = 0; index < std::ssize(cards); ++index) cards[index] = Card(page.root, index);

  auto& select = page.root.Add<EightSelectManager>({
      .fade = page.fade,
      .cards = cards,
      .foundText = ui::Label(found, "Count", {36, 62, 449, 104}, {}, ui::kNumber.Sized(88)),
      .foundBar = ui::Bar(found, "Bar", {36, 182, 449, 18}, Paint::Across({ui::kGreen, ui::kCyan})),
  });
  // Binds the level's number, not its index: the fifth card starts 99.
  for (std::size_t i = 0; i < kGameLevels.size(); ++i) {
    page.root.Find(kLooks[i].name)
        ->Get<Button>()
        ->OnTap(select, &EightSelectManager::StartLevel, kGameLevels[i].number);
  }

  const auto link = [&](int slot, const char* name, const char* symbol, const ui::Words& words) -> Button& {
    return ui::LinkButton(page.root, name, ui::kActions.Column(slot, 3, 24), symbol, words);
  };
  link(0, "HowToPlay", "Question", Caption("HOW TO PLAY")).OnTap(select, &EightSelectManager::HowToPlay);
  link(1, "IhenList", "Search", Caption("ANOMALY LIST")).OnTap(select, &EightSelectManager::TransIhenList);
  link(2, "Ranking", "Crown", Caption("EXTRA RANKING")).OnTap(select, &EightSelectManager::InsanityRankingOpen);
}

}  // namespace olvex
