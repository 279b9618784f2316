#include <algorithm>

#include "Eight/EightRecords.h"
#include "Eight/Play/EightGameManager.h"

namespace olvex {
namespace {

EightInfo Row(int id, int order, std::string name, int level, bool isClear) {
  return {id, order, std::move(name), "", level, isClear, 0};
}

EightInfo PlainRow(bool isClear) { return Row(Ihen::kPlainRow, Ihen::kPlainRow, "異変なし", 0, isClear); }

}  // namespace

void EightGameManager::InitializeIhen() {
  ihen = Ihen::None;
  ShowPhaseCount();
  if (!IsExtra()) return;
  refs_.infoTextMain.SetText("Extra Mode");
  refs_.infoTextSub.SetText("スコアアタックモードです。\n異変をもろともせず\nノーツを処理してください。");
}

void EightGameManager::PhaseResultCheck() {
  refs_.infoWindowAnimator.SetTrigger("WindowChange");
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
  const std::string name = EightRecords::IsFound(ihen) ? eightInfoManager_.GetEightIhenName(ihen) : "？？？(未発見)";
  DelayedInfoTextChange("異変発生！", "「" + name + "」\n異変が発生していました。\nダメージが加算されます。");
  cEightInfoResult_.push_back(Row(ihen, Ihen::kPlainRow, name, eightInfoManager_.GetEightIhenLevel(ihen), false));
  Punish();
}

void EightGameManager::FoundIhen() {
  const std::string& name = eightInfoManager_.GetEightIhenName(backIhen_);
  refs_.damageFlame.SetTrigger("clear");
  DelayedInfoTextChange("異変発見！", "「" + name + "」\n異変の発見に成功しました。\n次のPhaseに移行します。");
  cEightInfoResult_.push_back(Row(backIhen_, backIhen_, name, eightInfoManager_.GetEightIhenLevel(backIhen_), true));
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.mainHp());
  clearPhase_ = std::min(clearPhase_ + 1, TOTALPHASE);
}

void EightGameManager::PhaseResultCheckExtra() {
  const std::string& name = eightInfoManager_.GetEightIhenName(ihen);
  refs_.infoWindowAnimator.SetTrigger("WindowChange");
  DelayedInfoTextChange("Extra Mode", "「" + name + "」\nスコアアタックモードです。\n次のPhaseに移行します。");
  cEightInfoResult_.push_back(Row(ihen, ihen, name, eightInfoManager_.GetEightIhenLevel(ihen), true));
  PassPhase();
  if (refs_.eightLifeBar.mainHp() <= 0) Death();
  isRewind_ = false;
}

void EightGameManager::PassPhase() {
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.phaseHp());
  if (++clearPhase_ <= TOTALPHASE || refs_.eightLifeBar.mainHp() <= 0) return;
  clearPhase_ = TOTALPHASE;
  isClear_ = true;
}

void EightGameManager::Punish() {
  refs_.damageFlame.SetTrigger("damage");
  refs_.eightLifeBar.hpChangeMain(refs_.eightLifeBar.phaseHp() - IHENDAMAGE);
}

void EightGameManager::DelayedInfoTextChange(std::string mainText, std::string subTextA) {
  Invoke(0.1, [this, main = std::move(mainText), sub = std::move(subTextA)] {
    refs_.infoTextMain.SetText(main);
    refs_.infoTextSub.SetText(sub);
  });
}

}  // namespace olvex
