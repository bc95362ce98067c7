#pragma once

#include "core/profile/ProfileEnums.h"

namespace profile {

// Whether the player owns one stealth-fart effect.
struct StealthFartEffect {
    StealthFartType stealthFartType = StealthFartType::StealthFart1;
    bool unlocked = false;

    friend bool operator==(const StealthFartEffect&, const StealthFartEffect&) = default;
};

}  // namespace profile
