#pragma once

#include <vector>

#include "core/profile/Outfit.h"
#include "core/profile/ProfileEnums.h"
#include "core/profile/SpecialItem.h"

namespace profile {

// The player's record of one character: what it wears and which effects it uses.
struct Character {
    OutfitType selectedOutfitType = OutfitType::Outfit1;
    CharacterType characterType = CharacterType::Lily;  // equals the record's index
    FartType selectedFartType = FartType::Fart1;
    StealthFartType selectedStealthFartType = StealthFartType::StealthFart1;
    SpecialItemType selectedSpecialItemType = SpecialItemType::SpecialItem1;
    std::vector<Outfit> outfits;  // index = outfit type
    std::vector<SpecialItem> specialItems;

    friend bool operator==(const Character&, const Character&) = default;
};

}  // namespace profile
