#pragma once

#include <SDL_haptic.h>

#include <memory>

#include "platform/audio/HapticsDevice.h"

namespace backend {

// Haptic pulses as SDL rumble (on Android SDL drives the vibrator with it). Without a
// haptic device every pulse is skipped.
class SdlHaptics final : public audio::HapticsDevice {
public:
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Pulse(audio::HapticPulse pulse) override;
    bool hasDevice() const { return haptic_ != nullptr; }

private:
    explicit SdlHaptics(SDL_Haptic* haptic) : haptic_(haptic) {}
    SDL_Haptic* haptic_;
};

}  // namespace backend
