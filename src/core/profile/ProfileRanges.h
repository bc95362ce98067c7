#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/profile/LimitsData.h"
#include "core/profile/MainData.h"
#include "core/profile/PlayerData.h"
#include "core/profile/TimersData.h"

namespace profile {

// The range of every stored number that indexes something or drives a rule (the player
// level, the stars of a level, the videos left in a window, the day of the daily reward).
// A damaged value outside it is brought to its nearest end when the record is read, so no
// screen indexes outside an array and no rule locks for good.
class ProfileRanges {
public:
    static constexpr int kMaxPlayerLevel = 13;
    static constexpr int kMaxRating = 3;
    static constexpr int kPages = 5;
    static constexpr int kDailyRewardDays = 8;     // day 8: all seven claimed, waiting
    static constexpr std::size_t kStoreVideo = 4;  // the store's video in the limits arrays

    // Answers what was brought into range ("experience -40 -> 0"); nothing when all was.
    static std::vector<std::string> BringIntoRange(MainData& main);
    static std::vector<std::string> BringIntoRange(LimitsData& limits);
    static std::vector<std::string> BringIntoRange(PlayerData&) { return {}; }
    static std::vector<std::string> BringIntoRange(TimersData&) { return {}; }
};

}  // namespace profile
