#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Platform/Audio/CueSheets.h"
#include "Platform/Audio/OpenAl.h"
#include "Platform/Audio/VorbisReader.h"

namespace olvex {

/// An OpenAL source that plays one cue: an effect from a single buffer, music from a queue that is kept filled.
class Voice {
 public:
  /// Where in the cue the mixer was, loops unrolled, when the device's clock read `deviceTime`.
  struct Position {
    double seconds = 0;
    double deviceTime = 0;
  };

  explicit Voice(std::shared_ptr<const Cue> cue);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  const Cue& Sound() const { return *cue_; }
  void SetGain(float gain);
  void Play(double fromSeconds);
  void Stop();
  /// Tops up the queue. False once the cue has played out.
  bool Feed();
  /// Nothing until the mixer has taken the sound up.
  std::optional<Position> Mixed() const;

 private:
  // Small pieces spread the decoding evenly over the frames; together they bridge a stall of well over a second.
  static constexpr int kPieceFrames = 1024;
  static constexpr int kPieces = 64;
  static constexpr int kPiecesAtStart = 24;

  int Get(ALenum property) const;
  void Upload(ALuint buffer, std::span<const std::int16_t> samples) const;
  void Reclaim();
  void Queue(int pieces);
  std::size_t Decode(std::span<std::int16_t> samples);

  std::shared_ptr<const Cue> cue_;
  std::optional<VorbisReader> reader_;
  ALuint source_ = 0;
  std::array<ALuint, kPieces> buffers_{};
  std::int64_t startFrame_ = 0;
  std::int64_t queuedPieces_ = 0;
  std::int64_t playedPieces_ = 0;
  bool isDrained_ = false;
};

}  // namespace olvex
