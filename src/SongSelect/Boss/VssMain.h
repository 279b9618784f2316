#pragma once

#include <array>

#include "Account/Partner/PertnerChara.h"
#include "Common/InfoData/BossInfoManager.h"
#include "Common/System/SceneChangeCamera.h"
#include "Common/System/tFade.h"
#include "Common/Ui/TapRay.h"
#include "Platform/Controls/ScrollView.h"

namespace olvex {

/// A boss as the list shows it.
struct VssItemData {
  /// The chart that breaking one gauge unlocks.
  struct Reward {
    /// Empty for none.
    std::string jacket;
    bool isInsanity = false;
  };
  using Rewards = std::array<Reward, BossInfo::kGauges>;

  std::string Name;
  std::array<int, BossInfo::kGauges> Hp{};
  int Damage = 0;
  /// The boss's key, which also names its picture.
  std::string Bossimg;
  Rewards Jackets;
  /// Awakened.
  bool Kakusei = false;
};

using VssContext = ListContext;
using VssScrollView = ScrollView<VssItemData>;

/// The choice of the boss that ordinary plays damage.
class VssMain : public Component {
 public:
  static constexpr const char* kObjectName = "VSselectManager";

  struct Refs {
    VssScrollView& scrollView;
    /// Covers the screen once the choice is made.
    Object& decide;
    Animator& sampleAnimator;
    Image& sampleBoss;
    tFade& fade;
  };

  explicit VssMain(Refs refs) : refs_(refs) {}

  /// The selected boss is shown in its awakened form.
  bool kakusei = false;

  void SetBoss();
  void ChangeScene();
  /// Empty when there is no boss.
  std::string GetBossname() const;
  /// Switches an awakened boss between its two forms.
  void ImageChange();
  static VssItemData::Rewards UnlockListGet(const BossInfo& boss);
  void ScrollSet(const std::vector<BossInfo>& bosses);

 private:
  void Start() override;

  Refs refs_;
};

/// The boss select's buttons and hit areas.
class VssInput : public Component {
 public:
  struct Refs {
    VssMain& vSSelectManager;
    PertnerChara& pertnerChara;
    SceneChangeCamera& sceneChangeCamera;
    tFade& fade;
  };

  explicit VssInput(Refs refs) : refs_(refs) {}

  /// Leads to the list of all partners.
  void PertnerEnter();

 private:
  void Update() override;
  void Tap(std::string_view name);
  void TakeAsPartner();

  Refs refs_;
  TapRay taps_{0.1f};
};

void BuildVSSelectScene(Scene& scene);

}  // namespace olvex
