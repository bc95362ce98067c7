#pragma once

#include <array>
#include <cstdint>

namespace profile {

// Per-day reward limits, the daily-reward day and the rate-panel counters (key "LimitsData").
struct LimitsData {
    // Element 4 is the coin store's video button; 0 to 3 are carried along.
    std::array<std::int32_t, 5> gamestoreCurrentPerDay{0, 0, 0, 0, 5};
    std::array<std::int32_t, 5> gamestoreMaxPerDay{0, 0, 0, 0, 5};
    std::int32_t customScreenCurrentPerDay = 5;
    std::int32_t customScreenMaxPerDay = 5;
    bool ratePanelLater = false;
    bool ratePanelNever = false;
    std::int32_t rateLevelWinCount = 0;
    std::int32_t rateRecordScoreCount = 0;
    std::int32_t dailyRewardCurrnetDay = 1;

    friend bool operator==(const LimitsData&, const LimitsData&) = default;
};

}  // namespace profile
