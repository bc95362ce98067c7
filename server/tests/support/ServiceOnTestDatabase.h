#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScoreService.h"
#include "ScoreSettings.h"

namespace scoretest {

// The database with-database.sh made for this run (GS_SCORES_DATABASE); empty without it.
std::string Database();
std::string ReadFile(const std::filesystem::path& path);
// A game recorded by the game program itself (the built-in player's, with these flags),
// into a file named after `name` and this process.
std::string Recorded(const std::string& name, const std::string& flags);
// The replay with its result line claiming one experience point more than it earns.
std::string ClaimingOneMoreExperience(const std::string& replay);
// Everything the board and the games table hold, to see that a refusal changed nothing.
std::string Everything();

// Tests with a score service of their own on the test database, whose schema is applied
// once for the suite.
class ServiceOnTestDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void EmptyTables();
    // A small service on the test database, on `port` (0: any free one).
    static scores::ScoreSettings Settings(int port = 0);
    // Starts it (after stopping one that runs) and keeps its port.
    void StartService(const scores::ScoreSettings& settings);

    std::unique_ptr<scores::ScoreService> service_;
    int port_ = 0;
};

}  // namespace scoretest
