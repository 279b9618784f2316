#pragma once

#include <string>
#include <vector>

#include "Common/InfoData/EightInfoManager.h"
#include "Common/System/tFade.h"
#include "Eight/IhenList/EightIhenCell.h"
#include "Result/Sharing/tClipboadFade.h"

namespace olvex {

/// Shows how an Eight play went, and saves it.
class EightResultController : public Component {
 public:
  // The hand-off, which the conductor fills.
  /// One row for each phase, in the order played.
  static inline std::vector<EightInfo> eightInfos;
  static inline bool isClear = false;
  /// 0 or less after a game over.
  static inline int life = 0;

  struct Refs {
    tFade& fade;
    EightIhenGridView& gridView;
    Text& lifeScore;
    Text& difficultyText;
    Image& rankImage;
    Image& medalImage;
    tClipboadFade& clipboadObj;
  };

  explicit EightResultController(Refs refs) : refs_(refs) {}

  void Back();
  void Tweet();
  void Clipboad();

 private:
  void Awake() override;
  void Start() override;
  void GenerateCellsIhens();
  Task<> MainProcessAsync();

  Refs refs_;
};

}  // namespace olvex
