/*
 * Opens the first haptic device SDL lists and plays each pulse on it as a short rumble. Open
 * returns an object even without a usable device; it then holds null, which Pulse checks.
 */
#include "platform/backend/sdl/SdlHaptics.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace backend {

namespace {
struct PulseFeel {
    float strength;
    Uint32 milliseconds;
};
// A light tap for the interface and the stealth fart, a firmer knock for a fart.
PulseFeel Feel(audio::HapticPulse pulse) {
    // Any pulse other than RigidImpact gets the light feel.
    return pulse == audio::HapticPulse::RigidImpact ? PulseFeel{0.8f, 40} : PulseFeel{0.35f, 20};
}
}  // namespace

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    SDL_Haptic* haptic = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic = SDL_HapticOpen(0);
        // A device that cannot rumble counts as none, since Pulse plays nothing else.
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }
    if (!haptic) engine::Log::Info("Haptics: no haptic device; pulses are skipped");
    return std::unique_ptr<SdlHaptics>(new SdlHaptics(haptic));
}

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse(audio::HapticPulse pulse) {
    if (!haptic_) return;
    const PulseFeel feel = Feel(pulse);
    SDL_HapticRumblePlay(haptic_, feel.strength, feel.milliseconds);
}

}  // namespace backend
