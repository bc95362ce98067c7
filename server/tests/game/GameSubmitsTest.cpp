// The game and the score service together, on a real PostgreSQL (with-database.sh starts
// one): a game played to its result is sent from the result panel, replayed and credited
// by the service, and shown ranked on the leaderboard screen; a forged game is refused and
// changes nothing; a game finished while the service is down waits in the profile and is
// sent once when it is back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <pqxx/pqxx>

#include "ScoreService.h"
#include "app/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/HttpTransport.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/ScoreIdentity.h"
#include "platform/sdk/ScoreServiceAddress.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/Label.h"
#include "street/GameController.h"
#include "support/ServiceOnTestDatabase.h"
#include "support/TempFolder.h"

namespace {

using namespace scoretest;
using sdk::SharedLeaderboard;
// Only a guard against a hang: a check that has not come after this fails the test.
constexpr auto kPatience = std::chrono::seconds(240);

long long Count(const std::string& sql) {
    pqxx::connection db(Database());
    pqxx::read_transaction work(db);
    return work.exec1(sql)[0].as<long long>();
}

long long ExperienceOf(const std::string& id) {
    pqxx::connection db(Database());
    pqxx::read_transaction work(db);
    return work.exec_params1("SELECT experience FROM players WHERE id = $1", id)[0].as<long long>();
}

// The client's lines of the log, to say what happened when a check fails.
std::string ScoresLines() {
    std::string lines;
    for (const auto& line : engine::Log::Captured()) {
        if (line.text.starts_with("Scores:") || line.text.starts_with("Replay:"))
            lines += line.text + "\n";
    }
    return lines;
}

class GameSubmitsTest : public ServiceOnTestDatabase {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
        EmptyTables();
        StartService(Settings());
    }
    void TearDown() override {
        SharedLeaderboard::Reset();
        prefs::Preferences::ResetToMemory();
        unsetenv(sdk::ScoreServiceAddress::kVariable);
        service_.reset();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The client on its own, on an in-memory profile, with a clock that runs as fast as the
    // loop: its back-off passes in moments.
    void UseClientOnly() {
        prefs::Preferences::ResetToMemory();
        SharedLeaderboard::Configure(sdk::HttpTransport::ForAddress(Address()));
    }
    template <class Done>
    bool PumpUntil(const Done& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            clock_ += 0.25;
            SharedLeaderboard::Pump(clock_);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    double clock_ = 0;
};

TEST_F(GameSubmitsTest, APlayedGameIsVerifiedRankedAndShownOnTheLeaderboard) {
    testsupport::TempFolder folder;
    setenv(sdk::ScoreServiceAddress::kVariable, Address().c_str(), 1);
    engine::World::Reset();
    app::Options options;
    options.headless = true;
    options.seed = 3;
    options.gameType = "Levels";
    options.chapter = 0;
    options.level = 0;
    options.autoplay = true;
    options.dataDir = folder.Path();
    app::App game(options);
    ASSERT_FALSE(game.Begin());
    ASSERT_TRUE(SharedLeaderboard::IsOn());

    // Played to its result panel, which queues the game; then frames go on while the
    // service replays it.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const auto until = [&](const auto& done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !game.Frame()) return false;
        }
        return true;
    };
    ASSERT_TRUE(until([] { return GameController::lastResult.has_value(); }));
    const int experience = GameController::lastResult->experience;
    ASSERT_GT(experience, 0);
    ASSERT_TRUE(until([] { return engine::Log::Contains("verified and credited"); }))
        << "the game was never credited (" << SharedLeaderboard::QueuedGames() << " queued, reach "
        << static_cast<int>(SharedLeaderboard::Reachability()) << "):\n"
        << ScoresLines();
    EXPECT_TRUE(engine::Log::Contains(fmt::format(
        "verified and credited with {} experience (in all {}, rank 1)", experience, experience)));
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 0);

    const auto& store = prefs::Preferences::Store();
    const std::string id = store.GetString(sdk::ScoreIdentity::kIdKey, "");
    const std::string name = store.GetString(sdk::ScoreIdentity::kNameKey, "");
    EXPECT_EQ(ExperienceOf(id), experience);
    EXPECT_EQ(Count("SELECT count(*) FROM games"), 1);

    sdk::LeaderboardScreen::Open();
    const auto label = [](const char* name) -> ui::Label* {
        auto* screen =
            engine::SceneManager::GetActiveScene().FindObject(sdk::LeaderboardScreen::kObjectName);
        auto* object = screen ? screen->Find(name) : nullptr;
        return object && object->activeInHierarchy() ? object->GetComponent<ui::Label>() : nullptr;
    };
    ASSERT_TRUE(until([&] { return label(sdk::LeaderboardScreen::kRankKey) != nullptr; }));
    EXPECT_EQ(label("Shared1")->text, fmt::format("1.  {}   {}", name, experience));
    EXPECT_EQ(label(sdk::LeaderboardScreen::kRankKey)->textArgs(),
              (std::vector<std::string>{"1", name, std::to_string(experience)}));
    EXPECT_EQ(game.End(), 0);
}

TEST_F(GameSubmitsTest, AForgedGameIsRefusedForGoodAndChangesNothing) {
    const std::string forged = ClaimingOneMoreExperience(Recorded("forged", "--seed 5"));
    UseClientOnly();
    SharedLeaderboard::Submit("not a replay at all");
    ASSERT_TRUE(PumpUntil([] { return SharedLeaderboard::QueuedGames() == 0; }));
    const std::string before = Everything();  // the player is registered by now

    SharedLeaderboard::Submit(forged);
    ASSERT_TRUE(PumpUntil([] { return SharedLeaderboard::QueuedGames() == 0; }));
    EXPECT_TRUE(engine::Log::Contains("refused a game for good (400: replay:"));
    EXPECT_TRUE(engine::Log::Contains("refused a game for good (422: replay: the game came to"));
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Count("SELECT count(*) FROM games"), 0);
}

TEST_F(GameSubmitsTest, AGameFinishedWhileTheServiceIsDownIsSentOnceItIsBack) {
    const std::string game = Recorded("sent-later", "--seed 6");
    const int port = port_;
    service_.reset();  // down: nothing listens on its port
    UseClientOnly();
    SharedLeaderboard::Submit(game);
    ASSERT_TRUE(PumpUntil(
        [] { return SharedLeaderboard::Reachability() == SharedLeaderboard::Reach::Offline; }));
    PumpUntil([n = clock_ + 30, this] { return clock_ > n; });  // several tries meanwhile
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 1);
    EXPECT_TRUE(engine::Log::Contains("cannot be reached"));

    StartService(Settings(port));
    ASSERT_TRUE(PumpUntil([] { return SharedLeaderboard::QueuedGames() == 0; }));
    EXPECT_TRUE(engine::Log::Contains("answers again"));
    EXPECT_EQ(engine::Log::Count("verified and credited"), 1u);
    EXPECT_EQ(Count("SELECT count(*) FROM games"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM players"), 1);
}

// The browser game fetches from its page's origin: only the origin set may read the answers.
TEST_F(GameSubmitsTest, OnlyTheGamesOwnPageMayReadTheAnswersInABrowser) {
    const auto allowed = [this](const char* method) {
        httplib::Client client("127.0.0.1", port_);
        const httplib::Headers from = {{"Origin", "http://127.0.0.1:8080"}};
        auto answer = std::string(method) == "OPTIONS" ? client.Options("/v1/games", from)
                                                       : client.Get("/v1/board", from);
        EXPECT_TRUE(answer);
        return answer ? answer->get_header_value("Access-Control-Allow-Origin") : "?";
    };
    EXPECT_EQ(allowed("GET"), "") << "no page's by default";

    auto settings = Settings();
    settings.pageOrigin = "http://127.0.0.1:8080";
    StartService(settings);
    EXPECT_EQ(allowed("GET"), "http://127.0.0.1:8080");
    EXPECT_EQ(allowed("OPTIONS"), "http://127.0.0.1:8080");
    httplib::Client client("127.0.0.1", port_);
    const auto asked = client.Options("/v1/games");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->status, 204);
    EXPECT_NE(asked->get_header_value("Access-Control-Allow-Headers").find("X-Player-Secret"),
              std::string::npos);
}

}  // namespace
