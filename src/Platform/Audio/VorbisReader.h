#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace olvex {

/// Decodes an Ogg Vorbis stream that lies in memory, which must outlive the reader.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view ogg);
  ~VorbisReader();

  /// False unless the bytes are one mono or stereo stream, and then nothing else may be called.
  bool IsValid() const;
  int Channels() const;
  int Rate() const;
  std::int64_t Frames() const;

  std::int64_t Position() const;
  void Seek(std::int64_t frame);
  /// Fills `samples` with interleaved frames and gives how many samples it wrote: fewer only at the end.
  std::size_t Read(std::span<std::int16_t> samples);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace olvex
