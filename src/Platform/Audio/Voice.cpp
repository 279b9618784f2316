/*
 * Plays a cue through one OpenAL source, in a way the constructor picks. Decoded samples go into
 * the first buffer whole; otherwise a reader decodes small pieces that rotate through all the
 * buffers. `Feed` has to be called regularly to take back played pieces and queue new ones. The
 * running counts of pieces choose the next buffer and also turn the source's offset into a
 * position in the cue.
 */
#include "Platform/Audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace olvex {

Voice::Voice(std::shared_ptr<const Cue> cue) : cue_(std::move(cue)) {
  alGenSources(1, &source_);
  alGenBuffers(kPieces, buffers_.data());
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (cue_->samples.empty()) {
    reader_.emplace(cue_->ogg);
  } else {
    Upload(buffers_[0], cue_->samples);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffers_[0]));
  }
}

Voice::~Voice() {
  // The source goes first, because a buffer still attached to one cannot be deleted.
  alDeleteSources(1, &source_);
  alDeleteBuffers(kPieces, buffers_.data());
}

void Voice::SetGain(float gain) { alSourcef(source_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }

void Voice::Play(double fromSeconds) {
  Stop();
  startFrame_ = std::llround(fromSeconds * cue_->rate);
  if (reader_) {
    // Detaches the whole queue, which OpenAL allows only on a stopped source. With that the
    // buffers are free and the counts can restart at 0.
    alSourcei(source_, AL_BUFFER, AL_NONE);
    queuedPieces_ = playedPieces_ = 0;
    isDrained_ = false;
    const bool isPastLoop = cue_->loopEnd != 0 && startFrame_ >= cue_->loopEnd;
    // For a loop from 100 to 300, a start at 750 seeks to 100 + 650 % 200 = 150. `startFrame_`
    // stays 750, so positions go on counting unrolled.
    reader_->Seek(isPastLoop ? cue_->loopStart + (startFrame_ - cue_->loopStart) % (cue_->loopEnd - cue_->loopStart)
                             : startFrame_);
    Queue(kPiecesAtStart);
  } else {
    // The source stays stopped, so the next `Feed` reports the effect as played out.
    if (startFrame_ >= cue_->frames) return;
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame_));
  }
  alSourcePlay(source_);
}

void Voice::Stop() { alSourceStop(source_); }

bool Voice::Feed() {
  const bool isRunning = Get(AL_SOURCE_STATE) == AL_PLAYING;
  if (!reader_) return isRunning;

  Reclaim();
  const auto waiting = static_cast<int>(queuedPieces_ - playedPieces_);
  // With 20 pieces waiting this adds 4; with 30 it adds one, so the queue creeps up to its limit
  // over many frames.
  Queue(std::max(1, kPiecesAtStart - waiting));
  if (queuedPieces_ == playedPieces_) return false;
  // A source whose queue ran dry has stopped by itself and needs a new start for the fresh pieces.
  if (!isRunning) alSourcePlay(source_);
  return true;
}

std::optional<Voice::Position> Voice::Mixed() const {
  std::array<ALint64SOFT, 2> reading{};
  alGetSourcei64vSOFT(source_, AL_SAMPLE_OFFSET_CLOCK_SOFT, reading.data());
  const auto [fixedPointFrames, nanoseconds] = reading;
  double frame = std::ldexp(static_cast<double>(fixedPointFrames), -32);
  // The offset counts from the oldest piece still queued: start 44100, 3 played pieces and offset
  // 100 make 44100 + 3072 + 100 = 47272. An effect's offset already counts from the cue's
  // beginning.
  if (reader_) frame += static_cast<double>(startFrame_ + playedPieces_ * kPieceFrames);
  if (frame <= static_cast<double>(startFrame_)) return std::nullopt;
  return Position{frame / cue_->rate, static_cast<double>(nanoseconds) * 1e-9};
}

int Voice::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void Voice::Upload(ALuint buffer, std::span<const std::int16_t> samples) const {
  alBufferData(buffer, cue_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), cue_->rate);
}

void Voice::Reclaim() {
  std::array<ALuint, kPieces> played{};
  const int count = Get(AL_BUFFERS_PROCESSED);
  if (count > 0) alSourceUnqueueBuffers(source_, count, played.data());
  playedPieces_ += count;
}

void Voice::Queue(int pieces) {
  for (; pieces > 0 && !isDrained_ && queuedPieces_ - playedPieces_ < kPieces; --pieces) {
    std::array<std::int16_t, std::size_t{2} * kPieceFrames> storage;
    const auto piece = std::span(storage).first(std::size_t{kPieceFrames} * cue_->channels);
    const std::size_t decoded = Decode(piece);
    isDrained_ = decoded < piece.size();
    if (decoded == 0) return;
    // Piece 64 reuses buffer 0, which the loop's limit guarantees has been taken back by then.
    const ALuint buffer = buffers_[queuedPieces_++ % kPieces];
    Upload(buffer, piece.first(decoded));
    alSourceQueueBuffers(source_, 1, &buffer);
  }
}

std::size_t Voice::Decode(std::span<std::int16_t> samples) {
  if (cue_->loopEnd == 0) return reader_->Read(samples);
  std::size_t filled = 0;
  while (filled < samples.size()) {
    if (reader_->Position() >= cue_->loopEnd) reader_->Seek(cue_->loopStart);
    // Stops at the seam: at frame 900 of a stereo loop ending at 1000, at most 200 samples are
    // read before the next pass seeks back, so one piece can span the seam without a gap.
    const auto untilSeam = static_cast<std::size_t>((cue_->loopEnd - reader_->Position()) * cue_->channels);
    const std::size_t read = reader_->Read(samples.subspan(filled, std::min(untilSeam, samples.size() - filled)));
    if (read == 0) break;
    filled += read;
  }
  return filled;
}

}  // namespace olvex
