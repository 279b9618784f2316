#pragma once

#include <array>

#include "Common/System/tFade.h"
#include "Eight/Rules/GameLevel.h"
#include "Platform/Draw/Image.h"

namespace olvex {

/// The mode's entrance: shows the best results, opens the harder levels and grants the badges.
class EightSelectManager : public Component {
 public:
  struct LevelCard {
    Text* score = nullptr;
    Image* medal = nullptr;
    /// Lies over the level's button and takes its taps.
    Object* lock = nullptr;
  };

  struct Refs {
    tFade& fade;
    /// In the order of `kGameLevels`.
    std::array<LevelCard, kGameLevels.size()> cards;
    Text& foundText;
    Graphic& foundBar;
  };

  explicit EightSelectManager(Refs refs) : refs_(refs) {}

  void StartLevel(int gameLevel);
  void TransIhenList();
  void HowToPlay();
  void InsanityRankingOpen();

 private:
  void Awake() override;
  void Start() override;
  void Leave(const char* scene);

  Refs refs_;
};

}  // namespace olvex
