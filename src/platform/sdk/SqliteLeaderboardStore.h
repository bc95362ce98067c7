#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "platform/sdk/LeaderboardStore.h"

namespace sdk {

// The leaderboards in the player's profile file, in a table of their own beside the
// preferences, through a connection of their own (WAL mode lets both share the file).
class SqliteLeaderboardStore final : public LeaderboardStore {
public:
    // The store in `file`, or, when the file cannot hold the table, an in-memory store with
    // one error line; the file is left as it was.
    static std::unique_ptr<LeaderboardStore> OpenOrFallback(const std::filesystem::path& file);
    ~SqliteLeaderboardStore() override;
    SqliteLeaderboardStore(const SqliteLeaderboardStore&) = delete;
    SqliteLeaderboardStore& operator=(const SqliteLeaderboardStore&) = delete;

    bool Submit(std::string_view leaderboard, std::string_view player, std::int64_t score) override;
    std::vector<LeaderboardEntry> Best(std::string_view leaderboard, int count) const override;

private:
    explicit SqliteLeaderboardStore(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace sdk
