/*
 * Builds the window of overall rankings, with the rating and the grand total in the upper row and
 * one button per difficulty in the lower. A tap runs a handler that writes the static selection
 * and then loads the ranking scene, which takes its statistic, title and colours from there.
 */
#include "Account/Ranking/tTotalScoreRanking.h"

#include "Common/Image/DifficultyAppearance.h"
#include "Common/System/SceneName.h"

namespace olvex {
namespace {

Button& BoardButton(Object& parent, std::string name, Rect rect, std::string_view symbol, Color color,
                    const ui::Words& heading, const ui::Words& caption) {
  Object& plate = ui::Panel(parent, std::move(name), rect, ui::look::Edged(ui::look::kSunken, color));
  const Vec2 emblem{rect.w / 2, 76};
  ui::Hexagon(plate, "Emblem", emblem, 100, color.WithAlpha(0.25f), color, 3);
  ui::Glyph(plate, Rect{emblem.x, emblem.y}.Centred(48, 48), symbol);
  ui::Label(plate, "Text", {12, 138, rect.w - 24, 48}, heading, ui::kHeading.Sized(34).Centred());
  ui::Label(plate, "Caption", {12, 186, rect.w - 24, 34}, caption, ui::kNote.Centred());
  // The button goes on the plate itself, so the whole tile is the button and not just its text.
  return plate.Add<Button>();
}

}  // namespace

// The code ends up in songID: 0 to 3 for a difficulty, or one of RankingScroll's special codes.
// The fields are static and would otherwise keep values from the last selected song, such as rav.
// The scene is loaded only after they are set, as its view reads them in Awake.
void tTotalScoreRanking::Show(int code, Difficulty difficulty, const char* title) {
  RankingSelection::songType = SongPlayMode::TotalRanking;
  RankingSelection::songID = code;
  RankingSelection::difficulty = difficulty;
  RankingSelection::rav = false;
  RankingSelection::songLv = 150;
  RankingSelection::songName = "ZenithLine";
  RankingSelection::songNameDisplay = title;
  Scene::Load(SceneName::Ranking);
}

tTotalScoreRanking& AddTotalScoreRanking(Object& parent) {
  using Self = tTotalScoreRanking;
  ui::Modal& window = ui::Window(parent, "RankingWindow", {1360, 684}, Caption("Overall rankings"));
  auto& rankings = parent.Add<Self>(window);
  window.AddCloseButton([&rankings] { rankings.Close(); });

  Object& body = window.Body();
  const Rect top = body.Area().Row(0, 2, 20);
  BoardButton(body, "RateRanking", top.Column(0, 2, 20), "Crown", ui::kGold, "RATING", Caption("Your 40 best charts"))
      .OnTap(rankings, &Self::RateRankingOpen);
  BoardButton(body, "AllRanking", top.Column(1, 2, 20), "Star", ui::kCyan, "ALL", Caption("Every difficulty together"))
      .OnTap(rankings, &Self::TotalScoreRankingOpen);

  // Looked up by difficulty below, so the handlers must stand in the order of the enumeration.
  constexpr PerDifficulty<void (Self::*)()> kHandlers{&Self::NormalRankingOpen, &Self::HardRankingOpen,
                                                      &Self::MasterRankingOpen, &Self::InsanityRankingOpen};
  for (const Difficulty eDiff : kDifficulties) {
    const auto [text, color] = DifficultyAppearance::GetAppearanceSetting(eDiff);
    // The difficulty's number picks one of four columns, so a fifth difficulty would need a new
    // layout as well as a handler.
    const Rect slot = body.Area().Row(1, 2, 20).Column(static_cast<int>(eDiff), 4, 20);
    BoardButton(body, fmt::format("{}Ranking", Name(eDiff)), slot, "Note", color, text, Caption("Total score"))
        .OnTap(rankings, kHandlers[eDiff]);
  }
  return rankings;
}

}  // namespace olvex
