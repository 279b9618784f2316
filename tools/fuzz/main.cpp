#include <cstdint>
#include <cstdlib>

#include "fuzz/Targets.h"

// libFuzzer has the command line, so the target is named by the environment; scripts/fuzz sees to that.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const name = std::getenv("OLVEX_FUZZ_TARGET");
  static const auto target = olvex::fuzz::Targets().at(name != nullptr ? name : "");
  target({reinterpret_cast<const char*>(data), size});
  return 0;
}
