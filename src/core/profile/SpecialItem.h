#pragma once

#include "core/profile/ProfileEnums.h"

namespace profile {

// Whether the player owns one special item.
struct SpecialItem {
    SpecialItemType specialItemType = SpecialItemType::SpecialItem1;
    bool unlocked = false;

    friend bool operator==(const SpecialItem&, const SpecialItem&) = default;
};

}  // namespace profile
