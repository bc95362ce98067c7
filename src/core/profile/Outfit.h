#pragma once

#include "core/profile/ProfileEnums.h"

namespace profile {

// Whether the player owns one outfit of a character.
struct Outfit {
    OutfitType outfitType = OutfitType::Outfit1;
    bool unlocked = false;

    friend bool operator==(const Outfit&, const Outfit&) = default;
};

}  // namespace profile
