#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace olvex {

class Voice;

/// Plays one cue at a time and tells the time of what is heard. It falls silent when destroyed, which must be before
/// the `AudioSystem` is.
class AudioPlayer {
 public:
  enum class Status { Stop, Prep, Playing, PlayEnd, Error };

  AudioPlayer();
  /// Set to the cue that is named like its sheet.
  explicit AudioPlayer(std::string_view name);
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer();

  /// The cue and the start time apply from the next `Start`.
  void SetCue(std::string_view sheet, std::string_view cue);
  void SetStartTime(double seconds);
  /// From 0 to 1, at once.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  /// Does the work of a first `Start` ahead of time, if the sheet has loaded. False if the cue cannot be played now.
  bool Prepare();
  /// Cuts what is playing and starts anew. Waits in `Prep` for a sheet that is loading; a missing cue is an `Error`.
  void Start();
  void Stop();
  Status GetStatus() const { return status_; }

  /// Seconds from the cue's beginning to the sound heard in this frame. It is smooth, keeps counting through loops and
  /// goes back only at a `Start`.
  double Time() const { return time_; }
  /// The mixer's own position, which runs ahead of `Time` and moves in steps.
  double MixedTime() const { return mixedTime_; }

 private:
  friend class AudioSystem;
  void Update(double heardDeviceTime);

  std::string sheet_;
  std::string cue_;
  std::unique_ptr<Voice> voice_;
  Status status_ = Status::Stop;
  float volume_ = 1;
  double startTime_ = 0;
  double time_ = 0;
  double mixedTime_ = 0;
};

}  // namespace olvex
