#pragma once

#include "core/profile/ProfileEnums.h"

namespace profile {

// Whether the player owns one fart effect.
struct FartEffect {
    FartType fartType = FartType::Fart1;
    bool unlocked = false;

    friend bool operator==(const FartEffect&, const FartEffect&) = default;
};

}  // namespace profile
