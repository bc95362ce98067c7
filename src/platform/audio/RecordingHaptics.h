#pragma once

#include <vector>

#include "platform/audio/HapticsDevice.h"

namespace audio {

// Gives no pulse and remembers each one asked for: the headless game's and the tests'.
class RecordingHaptics final : public HapticsDevice {
  public:
    void Pulse(HapticPulse pulse) override { pulses_.push_back(pulse); }
    const std::vector<HapticPulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

  private:
    std::vector<HapticPulse> pulses_;
};

}  // namespace audio
