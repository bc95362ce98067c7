#pragma once

#include "platform/audio/HapticPulse.h"

namespace audio {

// Something that can give a haptic pulse.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace audio
