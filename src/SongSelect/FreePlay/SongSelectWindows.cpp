/*
 * Builds the song select's windows: each one is created under a parent, and its panels, texts and
 * buttons are then added to the window's body. Settings, FolderInfo and Sort keep references to
 * the parts that change later. AddSummary and AddMyPage go a step further and attach a component
 * to the window's own object, passing it those references. Many numbers texts start empty and are
 * filled when there is something to show.
 */
#include "SongSelect/FreePlay/SongSelectWindows.h"

#include "Common/Image/BossImage.h"
#include "Common/Image/MedalManager.h"
#include "Common/Image/RankManager.h"

namespace olvex::SongSelectWindows {
namespace {

// Ends 56 units before the right column, which starts at 656.
constexpr float kCardWidth = 600;
/// The settings window's right column.
constexpr Rect kColumn{656, 0, 816, 0};

// Takes just x and width from kColumn, so the zeros there have no effect.
constexpr Rect Band(float top, float height) { return {kColumn.x, top, kColumn.w, height}; }

Object& BossPanel(Object& parent, std::string name, Rect rect) {
  return ui::Panel(parent, std::move(name), rect, ui::look::kSunken);
}

// Both boss panels are built in the same area, one on top of the other. That works because
// ChartSummary::Show activates at most one of them.
ChartSummary Summary(Object& body, float cardWidth, Rect bossArea, Text& speed, Text& offset) {
  // A square with 8 units above and below. In an area 168 high it is 152 wide and ends at 172, so
  // the text beside it starts at 196. Callers that add their own text to the boss panel repeat
  // that number by hand.
  const Rect portrait{20, 8, bossArea.h - 16, bossArea.h - 16};
  Object& noBoss = BossPanel(body, "NoBossInfo", bossArea);
  ui::Art(noBoss, "Boss", portrait, BossImage::GetBossNosetImage());
  ui::Label(noBoss, "Text", {portrait.Right() + 24, 0, bossArea.w - portrait.Right() - 44, bossArea.h},
            Caption("Choose a boss in VS BOSS, and every play will damage it."), ui::kNote.Sized(26).Wrapped());
  Object& boss = BossPanel(body, "BossInfo", bossArea);
  ui::Label(boss, "Caption", {portrait.Right() + 24, 24, 260, 34}, "VS BOSS", ui::kEyebrow);
  return {ChartCard(body, {0, 0}, cardWidth), speed, offset, noBoss, boss, ui::Art(boss, "Boss", portrait)};
}

// Slots fill a grid of two by two, row by row: slot 1 is at the top right, slot 2 at the bottom
// left.
Button& Option(Object& options, int slot, std::string name, const ui::Words& words) {
  return ui::TextButton(options, std::move(name), options.Area().Column(slot % 2, 2, 16).Row(slot / 2, 2, 16), words);
}

// Both medals get the same spot on the button, since GaugeSet shows one and hides the other.
Object& GaugeIcon(Button& gauge, Medal medal) {
  return ui::Art(gauge.object(), std::string(Name(medal)), {24, 12, 56, 56}, MedalImage::GetMedalImage(medal)).object();
}

// Lays a second bar with the same rect and style over the first, differing in its fill. When the
// upper bar is filled less than the lower one, the stretch between the two ends keeps the lower
// colour: that is the part a clear takes off.
Shape& BarOver(Shape& bar, Paint fill) {
  Shape& over = ui::Figure(*bar.object().Parent(), "After", bar.object().rect, bar.style);
  over.style.fill = fill;
  return over;
}

Text& CountTile(Object& body, Rect rect, std::string name, const std::string& picture) {
  Object& tile = ui::Panel(body, std::move(name), rect, ui::look::kSunken);
  ui::Art(tile, "Badge", {16, rect.h / 2 - 46, 92, 92}, picture);
  return ui::Label(tile, "Count", {112, 0, rect.w - 136, rect.h}, {}, ui::kNumber.Right());
}

}  // namespace

// The initialisers build on each other: the steppers come before the summary, which takes their
// value texts, and the boost parts come after it, because they sit in its boss panel and so appear
// and vanish with it. The EX track panel spans 204 to 576, exactly the options (204 to 380) and
// the boss area (408 to 576), so it must not be active together with them.
Settings::Settings(Object& parent)
    : window(ui::Window(parent, "Setting", {1560, 900}, Caption("PLAY SETTINGS"))),
      speed(ui::Stepper(window.Body(), "Speed", Band(0, 80), Caption("Note speed"))),
      offset(ui::Stepper(window.Body(), "Offset", Band(96, 80), Caption("Timing of this song"))),
      summary(Summary(window.Body(), kCardWidth, Band(408, 168), speed.value, offset.value)),
      boost(ui::TextButton(summary.bossInfo, "Boost", {460, 36, 332, 96}, {})),
      boostTxt(
          ui::Label(summary.bossInfo, "Damage", {196, 64, 250, 64}, {}, ui::kNumber.Sized(40).Painted(ui::kOrange))),
      blueBox(ui::Label(boost.object(), "BlueBox", {248, 0, 70, 96}, {}, ui::kNumber.Sized(36))),
      playOptions(window.Body().AddChild("Options", Band(204, 176))),
      gauge(Option(playOptions, 0, "Gauge", {})),
      hardIcon(GaugeIcon(gauge, Medal::Hard)),
      exhardIcon(GaugeIcon(gauge, Medal::ExHard)),
      exJudge(Option(playOptions, 1, "ExJudge", Caption("STRICT JUST"))),
      mirror(Option(playOptions, 2, "Mirror", Caption("MIRROR"))),
      autoPlay(Option(playOptions, 3, "Auto", Caption("AUTO PLAY"))),
      exTrack(
          ui::Panel(window.Body(), "ExTrackInfo", Band(204, 372), ui::look::Edged(ui::look::kSunken, ui::kMagenta))),
      exGauge(ui::Stepper(exTrack, "ExGauge", {32, 32, 752, 80}, Caption("Gauge"))),
      hpBefore(ui::Bar(exTrack, "Hp", {32, 180, 752, 48}, ui::kGold)),
      hpAfter(BarOver(hpBefore, ui::kMagenta)),
      play(ui::PrimaryButton(window.Body(), "Play", Band(604, 116), Caption("PLAY"))) {
  ui::Label(boost.object(), "Caption", {24, 0, 150, 96}, Caption("BOOST"), ui::kHeading.Sized(30));
  ui::Art(boost.object(), "Box", {180, 18, 60, 60}, "Ui/BlueBox");
  ui::Label(exTrack, "HpCaption", {32, 136, 752, 36}, "EX TRACK HP", ui::kEyebrow);
  ui::Label(exTrack, "Note", {32, 244, 752, 108},
            Caption("A clear takes off the yellow part, and more with a stricter gauge. At zero the song is yours."),
            ui::kNote.Wrapped());
}

FolderInfo::FolderInfo(Object& parent)
    : window(ui::Window(parent, "FolderInfoPanel", {1200, 620}, Caption("FOLDER INFO"))),
      average(ui::Label(window.Body(), "Average", {760, 330, 290, 100}, {}, ui::kNumber.Sized(72).Right())) {
  // Ranks take counts 0 to 3 and medals 4 to 7, the order in which ShowStatistics in
  // tSongSelectManager.cpp lists its totals. Reordering one side alone would put numbers beside
  // the wrong badge.
  constexpr std::array kRanks{Rank::S, Rank::AAA, Rank::AA, Rank::A};
  constexpr std::array kMedals{Medal::AllJust, Medal::FullCombo, Medal::ExHard, Medal::Hard};
  Object& body = window.Body();
  for (int i = 0; i < 4; ++i) {
    const Rect column = Rect{0, 0, body.rect.w, 296}.Column(i, 4, 16);
    counts[i] =
        &CountTile(body, column.Row(0, 2, 16), std::string(Name(kRanks[i])), RankImage::GetRankImage(kRanks[i]));
    counts[4 + i] =
        &CountTile(body, column.Row(1, 2, 16), std::string(Name(kMedals[i])), MedalImage::GetMedalImage(kMedals[i]));
  }
  ui::Label(body, "Caption", {0, 330, 700, 100}, Caption("Average achievement"), ui::kStrong);
  // The sign is a label of its own, so whoever writes the average sets the bare number.
  ui::Label(body, "Percent", {1060, 342, 52, 100}, "%", ui::kNumber.Painted(ui::kQuiet));
}

Sort::Sort(Object& parent) : window(ui::Window(parent, "SortPanel", {1000, 620}, Caption("SORT"))) {
  // A caption's position is its sort id, as saved by SortSelect and read by SortSongInfoList: odd
  // ids are descending, even ones ascending, and 0 keeps the catalogue's order.
  constexpr std::array kOrders{Caption("Standard order"),     Caption("Title, Z to A"),
                               Caption("Title, A to Z"),      Caption("Score, best first"),
                               Caption("Score, worst first"), Caption("Medal, best first"),
                               Caption("Medal, worst first")};
  Object& body = window.Body();
  for (int i = 0; i < std::ssize(kOrders); ++i) {
    // Order 0 has the first row to itself and the others follow in pairs: 1 and 2 share row 1, 5
    // and 6 share row 3, with the odd id on the left.
    const Rect row = body.Area().Row((i + 1) / 2, 4, 16);
    const Rect slot = i == 0 ? row : row.Column((i + 1) % 2, 2, 16);
    const char* symbol = i == 0 ? "Sort" : i % 2 == 1 ? "Down" : "Up";
    radios[i] = &ui::LinkButton(body, fmt::format("Order {}", i), slot, symbol, kOrders[i]).object();
  }
}

SongSelectSettingWindow& AddSummary(Object& parent, tSongSelectManager& manager, tSongSelectInput& input) {
  ui::Modal& window = ui::Window(parent, "Summary", {1280, 740}, Caption("THIS CHART"));
  window.AddCloseButton();
  Object& body = window.Body();
  Text& speed = ui::Stat(body, "Speed", {580, 10, 612, 80}, Caption("Note speed"));
  ui::Rule(body, {580, 100, 612});
  Text& offset = ui::Stat(body, "Offset", {580, 112, 612, 80}, Caption("Timing of this song"));
  const ChartSummary summary = Summary(body, 520, {580, 222, 612, 148}, speed, offset);
  // Starts at 176 because the area is 148 high here: the portrait is 132 wide, ends at 152 and is
  // followed by a gap of 24.
  ui::Label(summary.bossInfo, "Text", {176, 60, 410, 70}, Caption("Every play damages this boss."),
            ui::kNote.Wrapped());
  Button& ranking = ui::LinkButton(body, "ChartRanking", {580, 464, 612, 96}, "Crown", Caption("RANKING"))
                        .OnTap(input, &tSongSelectInput::DebugRanking);
  return window.object().Add<SongSelectSettingWindow>({manager, window, summary, ranking});
}

MyPage& AddMyPage(Object& parent, tPopUpMenu& menu) {
  constexpr Rect kPage{0, 0, 912, 288};
  ui::Modal& window = ui::Window(parent, "QuickPanel", {1000, 600}, Caption("MY PAGE"));
  Object& body = window.Body();
  Object& settings = body.AddChild("SettingPage", kPage);
  // The names passed here are the stems of the hit area names that tSongSelectInput::Tap compares,
  // such as JudgeUp and JudgeDown, so the two must change together.
  const auto stepper = [&](int row, const std::string& name, Caption caption) -> Text& {
    return ui::HitAreas(ui::Stepper(settings, name, kPage.Row(row, 3, 20), caption), name).value;
  };

  Object& account = body.AddChild("AccountPage", kPage);
  Object& rating = ui::Panel(account, "Rating", kPage.Column(0, 2, 20), ui::look::kSunken);
  ui::Label(rating, "Caption", {0, 36, rating.rect.w, 36}, "RATING", ui::kEyebrow.Centred());
  Object& boxes = ui::Panel(account, "Boxes", kPage.Column(1, 2, 20), ui::look::kSunken);
  ui::Label(boxes, "Caption", {0, 36, boxes.rect.w, 36}, Caption("BLUE BOXES"), ui::kEyebrow.Centred());
  ui::Art(boxes, "Box", {90, 110, 110, 110}, "Ui/BlueBox");
  Object& regist = ui::EmptyNote(body, "Regist", kPage, "Person", Caption("Register or log in to keep your scores."));

  // Has no tap action of its own: Tap recognises the area by the name SwitchPage. The empty label
  // is handed to the panel as switchTxt.
  Button& switchPage = ui::TextButton(body, "SwitchPage", {0, 324, 446, 96}, {});
  ui::HitArea(switchPage);
  MyPage& panel = window.object().Add<MyPage>({
      .myPage = window,
      .settingP = settings,
      .myPageP = account,
      .regist = regist,
      .switchTxt = ui::LabelOf(switchPage),
      .judgeAdjustTxt = stepper(0, "Judge", Caption("Timing of notes and judging")),
      .judgeDelayTxt = stepper(1, "Delay", Caption("Timing of judging alone")),
      .tapSoundTxt = stepper(2, "Tap", Caption("Tap sound volume")),
      .blueBox = ui::Label(boxes, "Count", {220, 110, 200, 110}, {}, ui::kNumber.Sized(72)),
      .rate = ui::Label(rating, "Rate", {0, 110, rating.rect.w, 110}, {}, ui::kNumber.Sized(72).Centred()),
      .rateColor = ui::Box(rating, "RateColor", {113, 226, 220, 8}, kClear),
  });
  // Added after the panel exists, because closing goes through MyPage::Close and not straight to
  // the window.
  window.AddCloseButton([&panel] { panel.Close(); });
  ui::LinkButton(body, "Account", {466, 324, 446, 96}, "Person", Caption("ACCOUNT")).OnTap([&panel, &menu] {
    panel.Close();
    menu.MenuOpen();
    menu.MenuButtonPush("MyPage");
  });
  return panel;
}

}  // namespace olvex::SongSelectWindows
