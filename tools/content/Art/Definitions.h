#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Art/Expansion.h"

namespace olvex::content {

/// Everything that a picture may refer to by id without defining it: the shared shapes, the other
/// pictures by their paths, and gradients whose ids spell them out, as in `v-ff4fa3-38e1ff80`.
class Definitions {
 public:
  /// Takes each element that starts a line with an id, together with the lines up to the next one.
  void AddLibrary(std::string_view svg);

  void AddPicture(const Picture& picture);

  /// `svg` with the definitions that it needs and no others, so that editing one shape renders only
  /// the pictures that show it again. Throws when an id is defined nowhere.
  std::string Complete(std::string_view svg) const;

 private:
  std::string& Declare(std::string_view id);
  std::string Find(std::string_view id) const;

  std::map<std::string, std::string, std::less<>> elements_;
};

}  // namespace olvex::content
