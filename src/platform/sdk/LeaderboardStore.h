#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

// The scores of the leaderboards: each player's best score per leaderboard.
class LeaderboardStore {
public:
    virtual ~LeaderboardStore() = default;
    // Keeps the score when it beats the player's best; false when it could not be stored.
    virtual bool Submit(std::string_view leaderboard, std::string_view player,
                        std::int64_t score) = 0;
    // The best scores, highest first.
    virtual std::vector<LeaderboardEntry> Best(std::string_view leaderboard, int count) const = 0;
};

}  // namespace sdk
