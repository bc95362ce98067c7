#pragma once

#include <memory>

#include "platform/audio/HapticsDevice.h"
#include "platform/audio/RecordingHaptics.h"

namespace audio {

// The haptics device the game pulses. Starts as a recording one; the app installs the
// device one.
class Haptics {
public:
    static HapticsDevice& Device();
    static void Install(std::unique_ptr<HapticsDevice> device);
    static RecordingHaptics& UseRecording();
};

}  // namespace audio
