#pragma once

#include <vector>

#include "platform/audio/HapticsDevice.h"

namespace audio {

// Gives no pulse and remembers each one asked for: the headless game's and the tests'.
class RecordingHaptics final : public HapticsDevice {
public:
    void Pulse(HapticPulse pulse) override {
        // A long headless run must not grow the record without bound.
        if (pulses_.size() >= kMaxPulses)
            pulses_.erase(pulses_.begin(), pulses_.begin() + kMaxPulses / 2);
        pulses_.push_back(pulse);
    }
    const std::vector<HapticPulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    static constexpr std::size_t kMaxPulses = 100000;
    std::vector<HapticPulse> pulses_;
};

}  // namespace audio
