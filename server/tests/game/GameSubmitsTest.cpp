// The game and the score service together, on a real PostgreSQL (with-database.sh starts
// one): a game played to its result is sent from the result panel, replayed and credited
// by the service, and shown ranked on the leaderboard screen; a forged game is refused and
// changes nothing; a game finished while the service is down waits in the profile and is
// sent once when it is back; a name changed on the leaderboard screen reaches the board,
// also when it was changed while the service was down and the game restarted since.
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
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/ScoreIdentity.h"
#include "platform/sdk/ScoreServiceAddress.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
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

// The player changes their name on the leaderboard screen, typed and then suggested; the
// second change, made while the service is down, is sent after a restart of the game.
TEST_F(GameSubmitsTest, ANameChangedOnTheLeaderboardScreenIsShownOnTheBoard) {
    const std::string played = Recorded("renamed", "--seed 7");
    testsupport::TempFolder folder;
    setenv(sdk::ScoreServiceAddress::kVariable, Address().c_str(), 1);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The game's menus, headless, with the leaderboard screen opened over the main menu.
    const auto launch = [&folder] {
        engine::World::Reset();
        app::Options options;
        options.headless = true;
        options.dataDir = folder.Path();
        return std::make_unique<app::App>(options);
    };
    const auto until = [&deadline](app::App& game, const auto& done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !game.Frame()) return false;
        }
        return true;
    };
    const auto find = [](const char* screen, const char* name) -> engine::GameObject* {
        auto* root = engine::SceneManager::GetActiveScene().FindObject(screen);
        auto* object = root ? root->Find(name) : nullptr;
        return object && object->activeInHierarchy() ? object : nullptr;
    };
    const auto topRow = [&find] {
        auto* row = find(sdk::LeaderboardScreen::kObjectName, "Shared1");
        return row ? row->GetComponent<ui::Label>()->text : std::string();
    };
    const auto openBoard = [&](app::App& game) {
        ASSERT_TRUE(until(
            game, [] { return engine::SceneManager::GetActiveScene().name() == "MainMenuScene"; }));
        sdk::LeaderboardScreen::Open();
        ASSERT_TRUE(until(game, [&] { return !topRow().empty(); })) << ScoresLines();
    };
    const auto openPanel = [&](app::App& game) {
        auto* rename =
            find(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kRenameButton);
        ASSERT_NE(rename, nullptr);
        ASSERT_TRUE(ui::EventSystem::Click(*rename));
        ASSERT_TRUE(until(game, [&] { return find(sdk::NamePanel::kObjectName, "Field"); }));
    };
    const auto press = [](ui::Key key) {
        ui::EventSystem::Queue({ui::EventSystem::InputEvent::Kind::KeyDown, 0, {}, key});
        ui::EventSystem::Queue({ui::EventSystem::InputEvent::Kind::KeyUp, 0, {}, key});
    };
    const auto storedName = [] {
        return prefs::Preferences::Store().GetString(sdk::ScoreIdentity::kNameKey, "");
    };

    auto game = launch();
    ASSERT_FALSE(game->Begin());
    SharedLeaderboard::Submit(played);
    ASSERT_TRUE(until(*game, [] { return engine::Log::Contains("verified and credited"); }))
        << ScoresLines();
    openBoard(*game);
    const std::string id = prefs::Preferences::Store().GetString(sdk::ScoreIdentity::kIdKey, "");
    const long long experience = ExperienceOf(id);
    const std::string firstName = storedName();
    EXPECT_EQ(topRow(), fmt::format("1.  {}   {}", firstName, experience));

    // Typed: the old name erased letter by letter, a new one typed, Enter.
    openPanel(*game);
    for (std::size_t i = 0; i < firstName.size(); ++i) press(ui::Key::Backspace);
    ui::EventSystem::Queue(
        {ui::EventSystem::InputEvent::Kind::Text, 0, {}, ui::Key::Space, "Zoë the Quick"});
    press(ui::Key::Enter);
    ASSERT_TRUE(
        until(*game, [&] { return topRow() == fmt::format("1.  Zoë the Quick   {}", experience); }))
        << topRow() << "\n"
        << ScoresLines();
    EXPECT_EQ(Everything().find(firstName), std::string::npos);
    EXPECT_NE(Everything().find(id + " Zoë the Quick "), std::string::npos);

    // Suggested while the service is down: kept in the profile, the board says it waits.
    const int port = port_;
    service_.reset();
    openPanel(*game);
    const auto* panel =
        engine::SceneManager::GetActiveScene().FindObject(sdk::NamePanel::kObjectName);
    ASSERT_TRUE(ui::EventSystem::Click(*panel->Find("Suggest")));
    const std::string suggested = panel->Find("Field/Text")->GetComponent<ui::TextField>()->text();
    ASSERT_TRUE(ui::EventSystem::Click(*panel->Find("Save")));
    ASSERT_TRUE(until(*game, [&] {
        return find(sdk::LeaderboardScreen::kObjectName, sdk::LeaderboardScreen::kOfflineNameKey);
    })) << ScoresLines();
    EXPECT_EQ(storedName(), suggested);
    EXPECT_EQ(game->End(), 0);
    game.reset();
    SharedLeaderboard::Reset();

    // Back up, and the game started again: the waiting name is sent and shown.
    StartService(Settings(port));
    game = launch();
    ASSERT_FALSE(game->Begin());
    EXPECT_EQ(SharedLeaderboard::PlayerName(), suggested);
    openBoard(*game);
    ASSERT_TRUE(
        until(*game, [&] { return topRow() == fmt::format("1.  {}   {}", suggested, experience); }))
        << topRow() << "\n"
        << ScoresLines();
    EXPECT_NE(Everything().find(id + " " + suggested + " "), std::string::npos);
    EXPECT_FALSE(SharedLeaderboard::NameWaits());
    EXPECT_EQ(game->End(), 0);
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
