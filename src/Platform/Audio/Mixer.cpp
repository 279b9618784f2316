/*
 * Opens an OpenAL device, makes its context current and reads its clock. If a wanted card cannot
 * be opened, the constructor falls back to a loopback, and throws if that fails too. The clock of
 * a loopback moves only through `Render`, while a card runs by itself and has its stepped clock
 * smoothed.
 */
#include "Platform/Audio/Mixer.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

#include "Platform/Core/Log.h"

namespace olvex {
namespace {

/// Asks for a short mixing period while it lives. OpenAL takes that only from a configuration file, which it reads
/// once, on first use. A player's own `ALSOFT_CONF` is respected.
class LowLatencyConfig {
 public:
  LowLatencyConfig() {
    constexpr std::string_view kText = "[general]\nperiod_size=256\nperiods=4\nresampler=bsinc12\n";
    if (std::getenv(kVariable) != nullptr) return;
    file_ = memfd_create("alsoft.conf", MFD_CLOEXEC);
    // Without a memory file the descriptor is -1, the write fails and the variable stays unset, so
    // OpenAL opens with its usual settings.
    if (write(file_, kText.data(), kText.size()) > 0) {
      setenv(kVariable, fmt::format("/proc/self/fd/{}", file_).c_str(), 1);
    }
  }
  LowLatencyConfig(const LowLatencyConfig&) = delete;
  LowLatencyConfig& operator=(const LowLatencyConfig&) = delete;
  ~LowLatencyConfig() {
    // Still -1 if the variable was already set, which must then be left alone.
    if (file_ < 0) return;
    unsetenv(kVariable);
    close(file_);
  }

 private:
  static constexpr const char* kVariable = "ALSOFT_CONF";
  int file_ = -1;
};

ALCdevice* OpenCard() {
  // Lives until the device has been opened, since the return value is computed before it is
  // destroyed.
  const LowLatencyConfig config;
  return alcOpenDevice(nullptr);
}

double WallTime() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

Mixer::Mixer(bool wantsCard, int loopbackRate) {
  if (wantsCard) {
    constexpr std::array<ALCint, 3> kAttributes = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    hasCard_ = Connect(OpenCard(), kAttributes.data());
    if (hasCard_) return;
    Log::Warning("There is no sound device; the game will be silent");
  }
  // Stereo and float must match the spans that `Render` is given. The pairs end with a 0.
  const std::array<ALCint, 9> attributes = {ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            loopbackRate,
                                            ALC_HRTF_SOFT,
                                            ALC_FALSE,
                                            0};
  if (!Connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data())) throw std::runtime_error("Cannot start OpenAL");
}

// The context must not be current when it is destroyed. The members then go in reverse order,
// context before device.
Mixer::~Mixer() { alcMakeContextCurrent(nullptr); }

bool Mixer::Connect(ALCdevice* device, const ALCint* attributes) {
  context_.reset();
  device_.reset(device);
  if (device_) context_.reset(alcCreateContext(device, attributes));
  return context_ && alcMakeContextCurrent(context_.get()) == ALC_TRUE;
}

void Mixer::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

double Mixer::HeardTime() {
  std::array<ALCint64SOFT, 2> nanoseconds{};
  alcGetInteger64vSOFT(device_.get(), ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, nanoseconds.data());
  // With 10.00 s mixed and 0.04 s of latency, a card is heard at 9.96 s. A loopback's samples
  // count as heard once they are mixed.
  const auto [mixed, latency] = nanoseconds;
  if (!hasCard_) return static_cast<double>(mixed) * 1e-9;
  return clock_.Observe(WallTime(), static_cast<double>(mixed - latency) * 1e-9);
}

}  // namespace olvex
