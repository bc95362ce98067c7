/*
 * Keeps one best score per player and leaderboard in nested maps, and builds a sorted list from
 * them on request.
 */
#include "platform/sdk/MemoryLeaderboardStore.h"

#include <algorithm>

namespace sdk {

bool MemoryLeaderboardStore::Submit(std::string_view leaderboard, std::string_view player,
                                    std::int64_t score) {
    // Creates the board and the player on first use, starting at 0. Submitting 50 and then 30
    // keeps 50.
    auto& best = boards_[std::string(leaderboard)][std::string(player)];
    best = std::max(best, score);
    return true;
}

std::vector<LeaderboardEntry> MemoryLeaderboardStore::Best(std::string_view leaderboard,
                                                           int count) const {
    std::vector<LeaderboardEntry> entries;
    auto it = boards_.find(leaderboard);
    if (it == boards_.end()) return entries;
    for (const auto& [player, score] : it->second) entries.push_back({player, score});
    // The map yields players in name order, and the stable sort keeps that order for equal scores.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    // A negative count returns the full list.
    if (count >= 0 && entries.size() > static_cast<std::size_t>(count))
        entries.resize(static_cast<std::size_t>(count));
    return entries;
}

}  // namespace sdk
