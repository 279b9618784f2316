#pragma once

#include <optional>

#include "Account/User/MyUserData.h"
#include "Common/HandOff/ResultParameter.h"
#include "Common/Ui/Page.h"

namespace olvex {

class ResultWindow;
class tClipboadFade;
class tSongUnlockWindow;
class tUserTab;
struct SongUnlock;

/// The frame of a result screen. It takes the hand-off, remembers the records as they were, wires the buttons and
/// runs its subclass's three steps. Without a play to show it runs none of them.
class ResultBase : public Component {
 public:
  struct Refs {
    ui::Backdrop background;
    tFade& fade;
    // A screen may do without the rest.
    tUserTab* cUserTab = nullptr;
    Text* ratePlus = nullptr;
    ResultWindow* cResulWindow = nullptr;
    tSongUnlockWindow* cSongUnlockWindow = nullptr;
    tClipboadFade* clipboadObj = nullptr;
    Button* backButton = nullptr;
    Button* homeButton = nullptr;
    Button* TweetButton = nullptr;
    Button* retryButton = nullptr;
    Button* clipboardButton = nullptr;
    /// Its "ButtonIn" brings the buttons in, and its "Empty" says that there is no result.
    Animator* resultAnim = nullptr;
  };

  explicit ResultBase(Refs refs) : frame(refs) {}

 protected:
  /// Between one step of a flow and the next.
  static Delay Pause() { return Delay(0.5); }

  const RhythmResult& Play() const { return cCommonParam.cResultData; }
  int PreviousBest() const;
  /// Puts the song's jacket in the background and fills the result window.
  void ShowPlay(std::string_view songName, int gaugeLevel) const;
  /// These two report a failure to the player.
  Task<bool> SaveScore(bool isEventSong = false) const;
  static Task<bool> SaveUnlock(const SongUnlock& unlock);
  /// Sends nothing for a debug account, or for a score above `highest`, which no honest play reaches. A board that
  /// does not take the score is reported to the player.
  static Task<bool> SubmitScorePlayFabRanking(int score, std::string leaderboardId, int highest);

  void UpdateRateDisplay() const;
  /// Takes the loading overlay away and opens the result window.
  void Reveal() const;
  void ShowButton() const;

  const Refs frame;
  const ResultParameter::CommonParameter cCommonParam = ResultParameter::Instance().GetCommonParam();
  const PlayModes playmode = ResultParameter::Instance().GetPlayMode();
  /// The source of every value from before this play.
  const UserController cBeforeUserCtrl = MyUserData::cUser();
  SongPlayMode eSongPlayMode = SongPlayMode::Regular;
  Medal eMedal = Medal::None;

 private:
  virtual void AwakeProcess() = 0;
  virtual void StartProcess() = 0;
  virtual Task<> MainProcessAsync() = 0;
  virtual SongPlayMode GetSongPlayMode() const = 0;
  virtual Medal GetMedal() const = 0;
  /// Whether the hand-off is of a play that this screen can show and save.
  virtual bool HasPlay() const = 0;

  void Awake() final;
  void Start() final;
  Task<> RunMainProcess();

  void HomeButtonOnClick();
  void RetryButtonOnClick();
  void ClipboadButtonOnClick();
  void TweetButtonOnClick();
  const char* HomeScene() const;
  std::string Boast() const;
};

}  // namespace olvex
