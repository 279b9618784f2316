#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Core/Service.h"

namespace olvex {

class Picture;
using Sprite = std::shared_ptr<Picture>;

/// Loads the built-in pictures by resource path and shares them. Decoding happens off the frame.
class Pictures : public Service<Pictures> {
 public:
  enum class Decoding {
    /// On another thread, as soon as a picture is asked for.
    Early,
    /// Only when it is drawn: for runs that hardly ever draw.
    WhenDrawn,
  };

  Pictures(std::filesystem::path root, Decoding decoding);
  ~Pictures();

  /// Null, and a line in the log, when there is no such picture. The empty path is simply null.
  static Sprite Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// From the bytes of a PNG or JPEG file; null when they are neither.
  static Sprite FromBytes(std::string name, std::string_view bytes);
  /// Forgets the pictures that nobody holds.
  static void ReleaseUnused();

  /// How many loads named a picture that does not exist.
  int Misses() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace olvex
