#pragma once

#include "Common/HandOff/ResultData.h"
#include "Common/HandOff/SelectToGameDatas.h"
#include "Result/Frame/ResultPage.h"

namespace olvex {

/// The base of the older result screens, which read the per-play statics in place of `ResultParameter`.
class OlderResult : public Component {
 public:
  struct Refs {
    ui::Backdrop backGround;
    SongDataFrameController& song;
    ResultWindow& window;
    Object& loadingObj;
    tClipboadFade& clipboadObj;
    Animator& resultAnim;
  };

  explicit OlderResult(Refs refs) : screen(refs) {}

  Task<> Tweet() const;
  void Clipboad() const;

 protected:
  using Played = SelectToGameDatas;

  /// Fills the result window and the background, and works out `clearStatus`.
  void SetUp(std::string_view songName, int previousBest);
  static int StoredBest(SongPlayMode mode, Difficulty eDiff, int songId);
  Task<bool> SaveScore(SongPlayMode mode, Difficulty eDiff, int songId, bool isEventSong) const;
  /// Should `flow` end in an error, the score and the buttons are shown all the same.
  Task<> Guarded(Task<> flow) const;
  /// Each waits a moment first.
  Task<> RevealScore() const;
  Task<> RevealButtons() const;

  const Refs screen;
  const RhythmResult result = ResultData::cRhythmResult();
  Medal clearStatus = Medal::None;

 private:
  virtual bool HasPlay() const = 0;
  virtual void Begin() = 0;
  virtual std::string ShareText() const = 0;

  void Awake() final;
};

}  // namespace olvex
