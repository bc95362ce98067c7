#pragma once

#include "platform/engine/Component.h"

namespace Vibration {

// Haptic pulses for game events, given only while the player has haptics switched on.
class VibrationController : public engine::Component {
public:
    // Every frame in which the player farts under cover.
    static void FartVibration();
    // Every frame of a stealth fart.
    static void StealthFartVibration();
    // Interface feedback: clicks, dialogs, outfit cards.
    static void UiVibration();
};

}  // namespace Vibration
