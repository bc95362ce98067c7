#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace scores {

// Where the service listens, which database it uses and how hard it works. Read from a
// settings file (JSON) and then from the environment, which wins; nothing of it is built in
// but harmless defaults. The database string may hold a password: it is never logged.
struct ScoreSettings {
    std::string address = "127.0.0.1";
    int port = 8017;
    std::string database;  // a libpq connection string
    std::filesystem::path migrations;
    int verifyWorkers = 4;  // replays checked at once (one process each)
    int httpThreads = 16;   // requests served at once
    int databaseConnections = 8;
    int minIntervalMs = 2000;  // per player, between two submissions or renames
    int verifySeconds = 60;    // a replay that takes longer is refused
    // The origin of the game's web page ("http://host:port"), whose fetches may read the
    // answers; none by default (the desktop game needs none).
    std::string pageOrigin;

    struct Loaded;
    // GS_SCORES_SETTINGS names the file unless `file` does; GS_SCORES_ADDRESS, _PORT,
    // _DATABASE, _MIGRATIONS, _WORKERS, _HTTP_THREADS, _MIN_INTERVAL_MS override it.
    static Loaded Load(const std::optional<std::filesystem::path>& file);
};

struct ScoreSettings::Loaded {
    ScoreSettings settings;
    std::string error;  // one line; empty when the settings can be used
};

}  // namespace scores
