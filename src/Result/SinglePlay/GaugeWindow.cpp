#include "Result/SinglePlay/GaugeWindow.h"

#include "Common/Image/BossImage.h"
#include "Common/InfoData/Grobal.h"
#include "Common/SongData/SongData.h"
#include "Result/SinglePlay/PlayRewards.h"

namespace olvex {
namespace {

/// Writes a gauge's points in its label, and shakes the picture for as long as they fall.
class GaugeReadout final : public Component {
 public:
  GaugeReadout(const HitPointGauge& gauge, Text& label, Object& picture)
      : gauge_(gauge), label_(label), picture_(picture) {}

 private:
  void Update() override {
    const int points = std::max(0, static_cast<int>(gauge_.num));
    if (points < std::exchange(shown_, points)) shake_ = 1;
    shake_ = std::max(0.0f, shake_ - 6 * Time::Delta());
    picture_.position.x = 10 * shake_ * static_cast<float>(std::sin(Time::Now() * 70));
    label_.SetText(fmt::format("{} / {}", points, gauge_.total));
  }

  const HitPointGauge& gauge_;
  Text& label_;
  Object& picture_;
  int shown_ = 0;
  float shake_ = 0;
};

}  // namespace

GaugeWindow::GaugeWindow(Object& parent, std::string name, const ui::Words& title)
    // Low enough to stay clear of the title pop-ups that a result may show at the same time.
    : window(ui::Window(parent, std::move(name), {1000, 760}, title)),
      picture(ui::Art(window.Body(), "Picture", {161, 0, 590, 420})),
      subject(ui::Label(window.Body(), "Subject", {0, 444, 620, 64}, {}, ui::kStrong.Sized(44))),
      blow(ui::Label(window.Body(), "Blow", {690, 10, 222, 110}, {},
                     ui::kNumber.Sized(88).Painted(ui::kMagenta).Right().Shadowed())),
      cHitPointGauge(ui::HpGauge(window.Body(), "Gauge", {0, 524, 912, 56})),
      anim(parent.Add<Animator>()) {
  Text& points = ui::Label(window.Body(), "Points", {632, 444, 280, 64}, {}, ui::kNumber.Right());
  points.object().Add<GaugeReadout>(cHitPointGauge, points, picture.object());
  window.Follow(anim, "BossOpen", "BossClose");
}

void GaugeWindow::SetBoss(const BossInfo* boss, int totalDamage) const {
  picture.SetSprite(boss ? BossImage::GetBossImage(boss->bossName) : BossImage::GetBossNosetImage());
  if (boss == nullptr) return;
  const auto& [light, blue, green, yellow, red] = boss->cBossStatus.hpGauge;
  subject.SetText(boss->displayBossName);
  cHitPointGauge.Generate(light, blue, green, yellow, red, boss->cBossStatus.totalBossHp - totalDamage);
}

void GaugeWindow::SetMission(std::string_view missionId, int progress) const {
  const SongsInfo* song = Grobal::Instance().cSongsInfoMgr.FindSongsInfo(missionId);
  picture.SetSprite(SongData::GetJacket(missionId));
  subject.SetText(song ? song->displayName : missionId);
  cHitPointGauge.Generate(0, 0, 0, 0, PlayRewards::MAX_PROGRESS, PlayRewards::MAX_PROGRESS - progress);
}

void GaugeWindow::ShowBlow(int points) const { blow.SetText(points > 0 ? fmt::format("-{}", points) : "MISS"); }

}  // namespace olvex
