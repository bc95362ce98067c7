/*
 * Helpers that run score service tests against a real Postgres database and real recorded games.
 * The suite setup applies the migrations once; a test can then empty the tables, start a service
 * and compare table dumps. Replays come from running the game program, and one helper alters a
 * replay's claimed result.
 */
#include "support/ServiceOnTestDatabase.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <pqxx/pqxx>

#include "Migrations.h"

namespace scoretest {

std::string Database() {
    const char* database = std::getenv("GS_SCORES_DATABASE");
    // A std::string may not be built from a null pointer, so an unset variable becomes empty.
    return database ? database : "";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Recorded(const std::string& name, const std::string& flags) {
    // Named per process: other runs of these tests on the machine record into the same folder.
    const std::string file =
        fmt::format("{}/{}-{}.replay", ::testing::TempDir(), name, static_cast<long>(getpid()));
    const std::string command = std::string(GS_GAME_PROGRAM) + " --headless --demo " + flags +
                                " --record " + file + " >/dev/null 2>&1";
    // EXPECT lets the run go on, so a failed recording still returns whatever the file holds.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(file);
}

std::string ClaimingOneMoreExperience(const std::string& replay) {
    const auto at = replay.find("\nresult ");
    const auto end = replay.find('\n', at + 1);
    // The marker is 8 characters long, so "\nresult won 120 5 30 2" yields the words from "won" on
    // and is rebuilt with 31 in place of 30.
    std::istringstream words(replay.substr(at + 8, end - at - 8));
    std::string outcome;
    int points, coins, experience, stars;
    words >> outcome >> points >> coins >> experience >> stars;
    return replay.substr(0, at) +
           fmt::format("\nresult {} {} {} {} {}", outcome, points, coins, experience + 1, stars) +
           replay.substr(end);
}

std::string Everything() {
    pqxx::connection db(Database());
    pqxx::read_transaction work(db);
    std::string all;
    // The fixed order makes two dumps of unchanged tables equal as strings.
    for (const auto& row : work.exec("SELECT id, name, experience FROM players ORDER BY id"))
        all += row[0].c_str() + std::string(" ") + row[1].c_str() + " " + row[2].c_str() + "\n";
    for (const auto& row : work.exec("SELECT replay_hash, player_id FROM games ORDER BY 1"))
        all += row[0].c_str() + std::string(" ") + row[1].c_str() + "\n";
    return all;
}

void ServiceOnTestDatabase::SetUpTestSuite() {
    ASSERT_FALSE(Database().empty()) << "GS_SCORES_DATABASE names no database; run the "
                                        "tests through server/scripts/with-database.sh";
    scores::Migrations::Apply(Database(), GS_SCORES_MIGRATIONS);
}

void ServiceOnTestDatabase::EmptyTables() {
    pqxx::connection db(Database());
    pqxx::work work(db);
    work.exec("TRUNCATE games, players");
    // Without the commit, the transaction's destructor would roll the truncation back.
    work.commit();
}

scores::ScoreSettings ServiceOnTestDatabase::Settings(int port) {
    scores::ScoreSettings settings;
    settings.database = Database();
    settings.port = port;
    settings.verifyWorkers = 2;
    settings.httpThreads = 4;
    settings.databaseConnections = 2;
    settings.minIntervalMs = 0;
    return settings;
}

void ServiceOnTestDatabase::StartService(const scores::ScoreSettings& settings) {
    // Assignment alone would construct the new service while the old one still existed.
    service_.reset();
    service_ = std::make_unique<scores::ScoreService>(settings, GS_SCORES_PROGRAM);
    port_ = service_->Start();
    ASSERT_GT(port_, 0);
}

}  // namespace scoretest
