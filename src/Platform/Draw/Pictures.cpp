/*
 * Finds PNG files below a root folder, hands out shared pictures from a cache and, in early mode,
 * decodes them on a second thread. Loading needs just the picture's size up front, queues the
 * picture and returns it without waiting for its pixels. The mutex covers the queue alone, so the
 * cache and the counters must stay on one thread.
 */
#include "Platform/Draw/Pictures.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "Platform/Core/Log.h"
#include "Platform/Draw/Picture.h"

namespace olvex {

struct Pictures::State {
  /// Pictures that nobody holds stay, for lists that scroll back, until this many pixels have been loaded since.
  static constexpr size_t kSparePixels = 12'000'000;

  std::filesystem::path FileOf(std::string_view path) const { return root / (std::string(path) + ".png"); }

  void DecodeQueued(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [&] { return !queue.empty(); }) && !stop.stop_requested()) {
      // The cache holds the picture too, so the last reference, which frees textures, is never this thread's.
      const Sprite picture = std::move(queue.front());
      queue.pop_front();
      // Decoding runs unlocked so that a load can queue its picture meanwhile instead of waiting.
      lock.unlock();
      picture->Decode();
      lock.lock();
    }
  }

  std::filesystem::path root;
  std::map<std::string, Sprite, std::less<>> cache;
  size_t pixelsSinceRelease = 0;
  int misses = 0;

  std::mutex mutex;
  std::condition_variable_any queued;
  std::deque<Sprite> queue;
  std::jthread decoder;
};

Pictures::Pictures(std::filesystem::path root, Decoding decoding) : state_(std::make_unique<State>()) {
  state_->root = std::move(root);
  if (decoding == Decoding::Early) {
    state_->decoder = std::jthread([this](const std::stop_token& stop) { state_->DecodeQueued(stop); });
  }
}

// Assigning an empty thread requests a stop and joins, so the decoder is gone before the state it
// works on. What is still queued is dropped undecoded.
Pictures::~Pictures() { state_->decoder = {}; }

Sprite Pictures::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  State& state = *Instance().state_;
  if (const auto cached = state.cache.find(path); cached != state.cache.end()) return cached->second;

  const auto size = Exists(path) ? Bitmap::SizeOfPng(state.FileOf(path)) : std::nullopt;
  if (!size) {
    // A miss is not cached, so asking again for the same path counts and logs it again.
    ++state.misses;
    Log::Warning("There is no picture \"{}\"", path);
    return nullptr;
  }
  state.pixelsSinceRelease += static_cast<size_t>(size->x) * size->y;
  // Runs before the new picture is cached. With pictures of 1920 by 1080, 2,073,600 pixels each,
  // the sixth brings the sum to 12,441,600 and triggers it.
  if (state.pixelsSinceRelease > State::kSparePixels) ReleaseUnused();

  auto picture = std::make_shared<Picture>(std::string(path), state.FileOf(path), *size);
  state.cache.emplace(path, picture);
  if (state.decoder.joinable()) {
    const std::lock_guard lock(state.mutex);
    state.queue.push_back(picture);
    state.queued.notify_one();
  }
  return picture;
}

bool Pictures::Exists(std::string_view path) {
  // Paths are put together from names in records and from peers, so none may lead out of the root.
  if (path.starts_with('/') || path.find("..") != std::string_view::npos) return false;
  std::error_code ignored;
  return std::filesystem::is_regular_file(Instance().state_->FileOf(path), ignored);
}

Sprite Pictures::FromBytes(std::string name, std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<Picture>(std::move(name), std::move(*bitmap)) : nullptr;
}

void Pictures::ReleaseUnused() {
  State& state = *Instance().state_;
  state.pixelsSinceRelease = 0;
  // A count of 1 is the cache's own reference; a picture waiting in the queue has at least 2 and
  // stays.
  std::erase_if(state.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int Pictures::Misses() const { return state_->misses; }

}  // namespace olvex
