/*
 * Settles a phase by two questions: was there an anomaly, and did the player rewind?
 * PhaseResultCheck sends the four answers to four methods, which queue a text, add a result row
 * and settle the life. Extra mode has its own check, which passes the phase whatever the anomaly.
 * ShowInfoText displays the queued text when it is due, and ResultRows copies the rows out for the
 * result list.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Eight/EightRecords.h"
#include "Eight/Play/EightGameManager.h"

namespace olvex {
namespace {

EightGameManager::PhaseRow PlainRow(bool isClear) { return {Ihen::kPlainRow, Ihen::kPlainRow, "異変なし", 0, isClear}; }

}  // namespace

void EightGameManager::InitializeIhen() {
  constexpr std::size_t kLongPlay = 128;
  cEightInfoResult_.reserve(kLongPlay);
  ihen = Ihen::None;
  ShowPhaseCount();
  if (!IsExtra()) return;
  refs_.infoTextMain.SetText("Extra Mode");
  refs_.infoTextSub.SetText("スコアアタックモードです。\n異変をもろともせず\nノーツを処理してください。");
}

void EightGameManager::PhaseResultCheck() {
  refs_.infoWindowAnimator.SetTrigger("WindowChange");
  // Cleared even when the method returns early, so a rewind cannot count for the next phase.
  const bool rewound = std::exchange(isRewind_, false);
  if (isClear_) return;
  if (ihen == Ihen::None) {
    rewound ? FalseAlarm() : PlayedThrough();
  } else {
    rewound ? FoundIhen() : MissedIhen();
  }
  if (refs_.eightLifeBar.mainHp() <= 0) Death();
}

void EightGameManager::PlayedThrough() {
  refs_.damageFlame.SetTrigger("clear");
  DelayedInfoTextChange("異変未発生！", "今回のPhaseに異変は\nありませんでした。\n次のPhaseに移行します。");
  cEightInfoResult_.push_back(PlainRow(true));
  PassPhase();
}

void EightGameManager::FalseAlarm() {
  DelayedInfoTextChange("異変未発生！", "今回のPhaseに異変は\nありませんでした。\nダメージが加算されます。");
  cEightInfoResult_.push_back(PlainRow(false));
  Punish();
}

void EightGameManager::MissedIhen() {
  // An anomaly the player has not found before stays unnamed, so the verdict does not give it
  // away.
  std::string_view name = "？？？(未発見)";
  if (EightRecords::IsFound(ihen)) name = eightInfoManager_.GetEightIhenName(ihen);
  DelayedInfoTextChange("異変発生！", "異変が発生していました。\nダメージが加算されます。", name);
  cEightInfoResult_.push_back({ihen, Ihen::kPlainRow, name, eightInfoManager_.GetEightIhenLevel(ihen), false});
  Punish();
}

void EightGameManager::FoundIhen() {
  const std::string& name = eightInfoManager_.GetEightIhenName(backIhen_);
  refs_.damageFlame.SetTrigger("clear");
  DelayedInfoTextChange("異変発見！", "異変の発見に成功しました。\n次のPhaseに移行します。", name);
  cEightInfoResult_.push_back({backIhen_, backIhen_, name, eightInfoManager_.GetEightIhenLevel(backIhen_), true});
  // Writing the main life back also resets the pending one, which forgives the phase: with 50
  // committed and 42 pending, both become 50.
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.mainHp());
  // Held at TOTALPHASE, because only PassPhase turns going past it into a clear.
  clearPhase_ = std::min(clearPhase_ + 1, TOTALPHASE);
}

void EightGameManager::PhaseResultCheckExtra() {
  const std::string& name = eightInfoManager_.GetEightIhenName(ihen);
  refs_.infoWindowAnimator.SetTrigger("WindowChange");
  DelayedInfoTextChange("Extra Mode", "スコアアタックモードです。\n次のPhaseに移行します。", name);
  cEightInfoResult_.push_back({ihen, ihen, name, eightInfoManager_.GetEightIhenLevel(ihen), true});
  PassPhase();
  if (refs_.eightLifeBar.mainHp() <= 0) Death();
  isRewind_ = false;
}

void EightGameManager::PassPhase() {
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.phaseHp());
  // Passing phase TOTALPHASE raises the count one beyond it, which is a clear if life remains. The
  // count is then put back.
  if (++clearPhase_ <= TOTALPHASE || refs_.eightLifeBar.mainHp() <= 0) return;
  clearPhase_ = TOTALPHASE;
  isClear_ = true;
}

void EightGameManager::Punish() {
  refs_.damageFlame.SetTrigger("damage");
  // Starts from the pending life, so the phase's misses are charged along with the penalty.
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.phaseHp() - IHENDAMAGE);
}

void EightGameManager::DelayedInfoTextChange(std::string_view mainText, std::string_view subTextA,
                                             std::optional<std::string_view> ihenName) {
  // Due halfway through the window's 0.2 second fold, when it is shut. A newer text replaces one
  // still waiting.
  infoText_ = InfoText{Time::Now() + 0.1, mainText, subTextA, ihenName};
}

void EightGameManager::ShowInfoText() {
  if (!infoText_ || Time::Now() < infoText_->due) return;
  fmt::memory_buffer sub;
  if (infoText_->ihenName) fmt::format_to(fmt::appender(sub), "「{}」\n", *infoText_->ihenName);
  sub.append(infoText_->sub);
  refs_.infoTextMain.SetText(infoText_->main);
  refs_.infoTextSub.SetText({sub.data(), sub.size()});
  // Cleared so that the text is set once and not on each call.
  infoText_.reset();
}

std::vector<EightInfo> EightGameManager::ResultRows() const {
  std::vector<EightInfo> rows;
  rows.reserve(cEightInfoResult_.size());
  for (const PhaseRow& row : cEightInfoResult_) {
    rows.push_back({row.ihenId, row.ihenOrder, std::string(row.ihenName), "", row.ihenLevel, row.isClear, 0});
  }
  return rows;
}

}  // namespace olvex
