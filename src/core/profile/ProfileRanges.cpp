/*
 * Clamps the stored numbers of the main and limits records in place and lists what changed. Both
 * functions hand one number at a time to Keep, which adds a line just when it changes something,
 * so an empty list means the record is as it was.
 */
#include "core/profile/ProfileRanges.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace profile {
namespace {

constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// With the range 0 to 13, a level of 20 becomes 13 and is listed as "level 20 -> 13". low must not
// exceed high, or std::clamp is undefined.
void Keep(std::int32_t& value, std::int32_t low, std::int32_t high, const std::string& name,
          std::vector<std::string>& repaired) {
    if (value >= low && value <= high) return;
    const std::int32_t was = value;
    value = std::clamp(value, low, high);
    repaired.push_back(name + " " + std::to_string(was) + " -> " + std::to_string(value));
}

}  // namespace

std::vector<std::string> ProfileRanges::BringIntoRange(MainData& main) {
    std::vector<std::string> repaired;
    Keep(main.experience, 0, kNoLimit, "experience", repaired);
    Keep(main.level, 0, kMaxPlayerLevel, "level", repaired);  // 0: none booked yet
    Keep(main.coins, 0, kNoLimit, "coins", repaired);
    Keep(main.chapterPage, 0, kPages, "chapterPage", repaired);  // 0: none chosen yet
    for (std::size_t c = 0; c < main.chapters.size(); ++c) {
        auto& levels = main.chapters[c].levels;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const std::string at =
                "chapters[" + std::to_string(c) + "].levels[" + std::to_string(l) + "].";
            Keep(levels[l].rating, 0, kMaxRating, at + "rating", repaired);
            Keep(levels[l].score, 0, kNoLimit, at + "score", repaired);
        }
    }
    return repaired;
}

std::vector<std::string> ProfileRanges::BringIntoRange(LimitsData& limits) {
    std::vector<std::string> repaired;
    // Only the store's video has a rule; the other places are carried along as stored.
    // Appended piece by piece: GCC 12 at -O2 warns falsely on "[" + std::to_string(n) + "]".
    std::string at = "[";
    at += std::to_string(kStoreVideo);
    at += ']';
    // A reference, so the next Keep sees the repaired maximum. A stored maximum of -3 becomes 0
    // first and then limits the current count to 0; the other order would clamp with high below
    // low. The custom screen's pair below follows the same order.
    auto& max = limits.gamestoreMaxPerDay[kStoreVideo];
    Keep(max, 0, kNoLimit, "gamestoreMaxPerDay" + at, repaired);
    Keep(limits.gamestoreCurrentPerDay[kStoreVideo], 0, max, "gamestoreCurrentPerDay" + at,
         repaired);
    Keep(limits.customScreenMaxPerDay, 0, kNoLimit, "customScreenMaxPerDay", repaired);
    Keep(limits.customScreenCurrentPerDay, 0, limits.customScreenMaxPerDay,
         "customScreenCurrentPerDay", repaired);
    // Days count from 1, so a stored 0 becomes 1.
    Keep(limits.dailyRewardCurrnetDay, 1, kDailyRewardDays, "dailyRewardCurrnetDay", repaired);
    return repaired;
}

}  // namespace profile
