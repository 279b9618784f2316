/*
 * Builds a member's result card and keeps its copies on the other devices up to date. The local
 * player's card is filled from the finished play and then announced to the room. From then on
 * `OnSerialize` sends its values, or takes them in and redraws the card. Cards stay hidden until
 * the room's owner makes one call, on which each device gathers them into its own rack.
 */
#include "MultiPlay/Result/MultiPlayResultUserTab.h"

#include "Common/Image/DifficultyAppearance.h"
#include "Game/Rules/ScoreCard.h"
#include "MultiPlay/Room/PeerValues.h"
#include "MultiPlay/Room/RoomRules.h"

namespace olvex {
namespace {

constexpr const char* kListCall = "DisplayResultListUpdate";

ResultWindow& AddWindow(Object& card) {
  ui::Rule(card, {32, 196, 477});
  return card.Add<ResultWindow>({
      .rows = JudgeRows(card, {36, 396, 469, 336}, 34),
      .rankImage = ui::Art(card, "Rank", {356, 208, 172, 172}),
      .medalImage = ui::Art(card, "Medal", {264, 214, 64, 64}),
      .scoreText = &ui::Label(card, "Score", {32, 282, 324, 100}, {}, ui::kNumber.Sized(76)),
      .playmode = PlayModes::MultiPlay,
  });
}

}  // namespace

MultiPlayResultUserTab& MultiPlayResultUserTab::Build() {
  // At `kScale` this comes to about 433 by 598, which fills one column of the result screen's
  // rack: 1792 less three gaps of 20, divided by four, is 433. A change of size, scale or gap has
  // to keep the three in step.
  Object& card = NewObject(kTemplate, {541, 748});
  Shape& frame = ui::Figure(card, "Frame", card.Area(), {Outline::Cut, ui::kPanel.WithAlpha(0.96f), ui::kLine, 3, 26});
  Object& ready = ui::Hexagon(card, "ReadyMark", {484, 84}, 64, ui::kGreen).object();
  ui::Glyph(ready, ready.Area().Centred(38, 38), "Check", ui::kInk);
  const View view{
      .frame = frame,
      .userNameText = ui::Label(card, "UserName", {176, 22, 270, 52}, {}, ui::kStrong.Sized(38)),
      .rateText = ui::Label(card, "Rating", {176, 72, 160, 46}, {}, ui::kNumber.Sized(36).Painted(ui::kGold)),
      .userIcon = ui::Art(card, "UserIcon", {50, 26, 92, 92}),
      .achievement = TitlePlate(card, "UserTitle", {30, 130, 481, 52}),
      .readyObject = ready,
      .ownerMark = ui::Glyph(card, {326, 74, 40, 40}, "Crown", ui::kGold).object(),
  };
  return card.Add<MultiPlayResultUserTab>(view, AddWindow(card), ui::Pill(card, "Difficulty", {32, 220, 216, 52}));
}

// The result and the difficulty are stored before `TakeOwnProfile` announces the card, so whatever
// is streamed from then on already holds them.
void MultiPlayResultUserTab::InitializeMultiPlayUserTab(const RhythmResult& resultData, Difficulty selectDiff) {
  rhythmResult_ = resultData;
  selectDiffculty_ = static_cast<int>(selectDiff);
  TakeOwnProfile(kTemplate);
  ShowResult();
}

// The mark appears here at once; the other devices learn of the flag from the stream, through
// `SyncProfile`.
void MultiPlayResultUserTab::OkButton() {
  isReady = true;
  ShowReady(true);
}

void MultiPlayResultUserTab::DisplayResultUpdateMaster() { CallAll(kListCall); }

void MultiPlayResultUserTab::OnCall(const std::string& name, ActorNumber sender) {
  // Only the current owner's call is obeyed; the same call from a guest does nothing.
  if (name == kListCall && RoomRules::IsOwner(sender)) DisplayResultListUpdate();
}

// The order of the steps is the stream's format: profile, score, seven counts, difficulty. Sender
// and receiver both run this method, so a step that is added, dropped or moved must change on
// every device at once.
void MultiPlayResultUserTab::OnSerialize(RoomStream& stream) {
  constexpr int kMostJudgements = 99'999;
  RhythmJudge& judge = rhythmResult_.cJudge;
  RhythmTiming& timing = rhythmResult_.cTiming;
  SyncProfile(stream);
  PeerValues::SyncUpTo(stream, rhythmResult_.score, ScoreCard::PAJ_SCORE);
  for (int* count :
       {&judge.PerfectJust, &judge.Just, &judge.Good, &judge.Ok, &judge.Miss, &timing.Fast, &timing.Late}) {
    // A count outside 0 to 99,999 is read but not kept: a `Miss` of -1 leaves the former count in
    // place, and the values after it still line up.
    PeerValues::SyncUpTo(stream, *count, kMostJudgements);
  }
  stream.Sync(selectDiffculty_);
  if (stream.IsWriting()) return;
  // A false flag needs no step, because the constructor has already hidden the mark.
  if (isReady) ShowReady(true);
  DisplayUserDataUpdate();
  ShowResult();
}

void MultiPlayResultUserTab::ShowResult() {
  cResultWindow_.SetRhythmResult(rhythmResult_, 0, 0);
  // The difficulty travels as a plain number, and one that matches no difficulty leaves the badge
  // as it was.
  if (const auto eDiff = DifficultyFromNumber(selectDiffculty_)) DifficultyTextUpdate(*eDiff);
}

void MultiPlayResultUserTab::DifficultyTextUpdate(Difficulty selectDifficulty) const {
  const auto [text, color] = DifficultyAppearance::GetAppearanceSetting(selectDifficulty);
  selectDiffcultyText_.text.SetText(text);
  selectDiffcultyText_.SetColor(color);
}

}  // namespace olvex
