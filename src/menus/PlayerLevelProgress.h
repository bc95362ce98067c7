#pragma once

#include <cstdint>

// How far the experience has gone from the current player level to the next, for the main
// menu's bar and the profile panel. The top level (13) has no next threshold: its bar is
// full and it has no next experience.
struct PlayerLevelProgress {
    float fill = 0;                   // 0 to 1
    std::int32_t experience = 0;      // Profile::Experience
    std::int32_t nextExperience = 0;  // the experience of the next level; 0 at the top
    bool topLevel = false;

    static PlayerLevelProgress Current();
};
