/*
 * Places the experience between the thresholds on either side of the player level. Entry i of the
 * table is the experience that ends level i, so with thresholds 100 and 250, level 1 and 175
 * experience give (175 - 100) / 150 = 0.5.
 */
#include "menus/PlayerLevelProgress.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Profile.h"

PlayerLevelProgress PlayerLevelProgress::Current() {
    PlayerLevelProgress p;
    p.experience = Profile::Experience();
    const auto& levels = Profile::PlayerLevels;
    const auto level = static_cast<std::size_t>(GameManager::GetPlayerLevel());
    if (level >= levels.size()) {
        p.topLevel = true;
        p.fill = 1;
        return p;
    }
    // Level 0 (no experience at all) fills from nothing.
    const std::int32_t from = level > 0 ? levels[level - 1] : 0, to = levels[level];
    p.nextExperience = to;
    p.fill = std::clamp(static_cast<float>(p.experience - from) / static_cast<float>(to - from),
                        0.0f, 1.0f);
    return p;
}
