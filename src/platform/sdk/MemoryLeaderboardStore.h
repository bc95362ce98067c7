#pragma once

#include <map>
#include <string>

#include "platform/sdk/LeaderboardStore.h"

namespace sdk {

// Scores in memory: for tests, and when the profile file cannot hold them.
class MemoryLeaderboardStore final : public LeaderboardStore {
public:
    bool Submit(std::string_view leaderboard, std::string_view player, std::int64_t score) override;
    std::vector<LeaderboardEntry> Best(std::string_view leaderboard, int count) const override;

private:
    std::map<std::string, std::map<std::string, std::int64_t>, std::less<>> boards_;
};

}  // namespace sdk
