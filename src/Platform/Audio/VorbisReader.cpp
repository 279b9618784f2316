/*
 * Lets libvorbisfile decode from memory, through callbacks that imitate a file. The library keeps
 * the address of the `MemoryFile`, which stays put inside the heap-allocated state. Seeking and
 * positions count frames, while `Read` counts single samples.
 */
#include "Platform/Audio/VorbisReader.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace olvex {
namespace {

struct MemoryFile {
  std::string_view bytes;
  std::size_t position = 0;

  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    // Copies no more than is left, so reading at the end gives 0. A position past the end would
    // throw, which the range check in `Seek` rules out.
    const std::size_t copied = file.bytes.copy(static_cast<char*>(out), size * count, file.position);
    file.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int origin) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (origin == SEEK_CUR) offset += static_cast<ogg_int64_t>(file.position);
    if (origin == SEEK_END) offset += std::ssize(file.bytes);
    // A refused seek leaves the position as it was. In 1000 bytes, -10 from the end lands on 990.
    if (offset < 0 || offset > std::ssize(file.bytes)) return -1;
    file.position = offset;
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }
};

}  // namespace

struct VorbisReader::State {
  MemoryFile memory;
  OggVorbis_File file{};
  bool isOpen = false;
};

VorbisReader::VorbisReader(std::string_view ogg) : state_(std::make_unique<State>()) {
  state_->memory.bytes = ogg;
  // There is no close callback, as the bytes belong to the caller.
  const ov_callbacks callbacks = {MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  state_->isOpen = ov_open_callbacks(&state_->memory, &state_->file, nullptr, 0, callbacks) == 0;
}

VorbisReader::~VorbisReader() {
  if (state_->isOpen) ov_clear(&state_->file);
}

bool VorbisReader::IsValid() const {
  // The open check must come first, since an unopened file has no stream info to ask for.
  // Requiring a single stream rules out chained ones, whose rate or channels could change midway.
  return state_->isOpen && ov_streams(&state_->file) == 1 && Channels() <= 2 && Frames() > 0;
}

int VorbisReader::Channels() const { return ov_info(&state_->file, 0)->channels; }

int VorbisReader::Rate() const { return static_cast<int>(ov_info(&state_->file, 0)->rate); }

std::int64_t VorbisReader::Frames() const { return ov_pcm_total(&state_->file, 0); }

std::int64_t VorbisReader::Position() const { return ov_pcm_tell(&state_->file); }

void VorbisReader::Seek(std::int64_t frame) {
  ov_pcm_seek(&state_->file, std::clamp<std::int64_t>(frame, 0, Frames()));
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  std::size_t filled = 0;
  // One `ov_read` may give far less than it is asked for, so it is repeated until the span is
  // full.
  while (filled < samples.size()) {
    const auto rest = samples.subspan(filled);
    const long bytes = ov_read(&state_->file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               kBigEndian, sizeof(std::int16_t), 1, nullptr);
    // A hole is a gap in the data, after which decoding can go on. The end of the stream and other
    // errors end the loop.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    filled += bytes / sizeof(std::int16_t);
  }
  return filled;
}

}  // namespace olvex
