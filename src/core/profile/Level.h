#pragma once

#include <cstdint>
#include <vector>

#include "core/profile/Task.h"

namespace profile {

// The player's record of one level.
struct Level {
    bool unlocked = false;
    std::int32_t levelId = 0;
    std::int32_t score = 0;   // best points of a won game
    std::int32_t rating = 0;  // stars of the best won game
    std::int32_t coins = 0;
    std::int32_t experience = 0;
    std::vector<Task> tasks;

    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace profile
