#pragma once

#include "Common/Ui/Modal.h"
#include "Result/Unlock/SongUnlock.h"

namespace olvex {

/// Announces a song that has just been unlocked.
class tSongUnlockWindow : public Component {
 public:
  struct Refs {
    ui::Modal& window;
    Image& unlockSongJacket;
    Text& songName;
    /// Gets a label for each chart.
    Object& charts;
  };

  explicit tSongUnlockWindow(Refs refs) : refs_(refs) {}

  void Show(const SongUnlock& unlock);
  void Close() { refs_.window.Close(); }

 private:
  Refs refs_;
};

tSongUnlockWindow& AddSongUnlockWindow(Object& parent);

}  // namespace olvex
