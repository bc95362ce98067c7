#pragma once

#include <filesystem>
#include <string>

namespace scores {

// The schema, as numbered SQL files (001_players.sql, 002_games.sql, ...): each one not yet
// applied runs in its own transaction, in number order, and is noted in schema_migrations.
// Service processes starting together take turns (an advisory lock).
class Migrations {
public:
    // The number of files applied now; throws with the file's name when one fails.
    static int Apply(const std::string& connection, const std::filesystem::path& folder);
};

}  // namespace scores
