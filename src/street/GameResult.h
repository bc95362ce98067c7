#pragma once

#include <cstdint>
#include <optional>

// What the last finished game booked, for the demo's result line and the tools.
struct GameResult {
    bool won = false;
    std::int32_t points = 0;
    std::int32_t coins = 0;
    std::int32_t experience = 0;
    std::int32_t stars = 0;
    // The street so far: a continued game books again, and earns both bookings together.
    std::int32_t bookings = 0;
    std::int32_t streetCoins = 0;
    std::int32_t streetExperience = 0;
};
