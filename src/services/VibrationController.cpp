/*
 * Maps game events to fixed haptic pulses: the public static methods each pass one pulse to a
 * shared helper, which asks GameManager::GameVibration() again at every call.
 */
#include "services/VibrationController.h"

#include "core/GameManager.h"
#include "platform/audio/Haptics.h"

namespace Vibration {

namespace {
void Pulse(audio::HapticPulse pulse) {
    if (GameManager::GameVibration()) audio::Haptics::Device().Pulse(pulse);
}
}  // namespace

void VibrationController::FartVibration() {
    Pulse(audio::HapticPulse::RigidImpact);
}

void VibrationController::StealthFartVibration() {
    Pulse(audio::HapticPulse::LightImpact);
}

void VibrationController::UiVibration() {
    Pulse(audio::HapticPulse::LightImpact);
}

}  // namespace Vibration
