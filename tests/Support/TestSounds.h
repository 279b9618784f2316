#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace olvex::test {

/// The bytes of a cue sheet with one stereo cue at 44,100 Hz, whose sample at each second is given by `wave`.
std::string MakeCueSheet(const std::string& cue, double seconds, const std::function<double(double)>& wave,
                         std::uint32_t loopStart = 0, std::uint32_t loopEnd = 0);

}  // namespace olvex::test
