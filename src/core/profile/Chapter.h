#pragma once

#include <vector>

#include "core/profile/Level.h"

namespace profile {

// The player's record of one chapter: eight level records.
struct Chapter {
    bool unlocked = false;
    std::vector<Level> levels;

    friend bool operator==(const Chapter&, const Chapter&) = default;
};

}  // namespace profile
