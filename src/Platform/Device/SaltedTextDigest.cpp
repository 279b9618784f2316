#include "Platform/Device/SaltedTextDigest.h"

#include "Platform/Device/Sha256.h"
#include "Platform/Task/Background.h"
#include "Platform/Task/Detach.h"
#include "Platform/Text/Unicode.h"

namespace olvex {

Task<std::string> SaltedTextDigest(std::string salt, std::string bytes) {
  // Detached, so that a caller that is cancelled does not hold up the frame until the thread is done.
  return Detach(InBackground(
      [salt = std::move(salt), bytes = std::move(bytes)] { return Sha256(salt + Unicode::FromBytes(bytes)); }));
}

}  // namespace olvex
