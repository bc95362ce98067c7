#pragma once

#include <string>

namespace profile {

// Start stamps of the reward timers, "dd.MM.yyyy HH:mm:ss" (key "TimersData"). The default
// lies far in the past so that every timer counts as expired on a new profile.
struct TimersData {
    std::string gamestoreTimer = "13.03.2020 10:10:10";
    std::string customScreenTimer = "13.03.2020 10:10:10";
    std::string dailyRewardTimePressed = "13.03.2020 10:10:10";

    friend bool operator==(const TimersData&, const TimersData&) = default;
};

}  // namespace profile
