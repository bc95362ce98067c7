#pragma once

#include <memory>

#include "platform/audio/HapticsDevice.h"

namespace backend {

// Haptic pulses as the page's navigator.vibrate (phones that have a vibrator; elsewhere the
// call does nothing). SDL's browser build has no haptics of its own.
class WebHaptics final : public audio::HapticsDevice {
public:
    static std::unique_ptr<WebHaptics> Open();
    void Pulse(audio::HapticPulse pulse) override;
};

}  // namespace backend
