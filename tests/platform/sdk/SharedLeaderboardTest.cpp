// The shared leaderboard's client against a stand-in service: what it sends, what it keeps
// queued in the profile and why, how it backs off, and where its address comes from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/ScoreIdentity.h"
#include "platform/sdk/ScoreQueue.h"
#include "platform/sdk/ScoreServiceAddress.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "support/FakeScoreService.h"
#include "support/TempFolder.h"

namespace {

using sdk::SharedLeaderboard;
using testsupport::FakeScoreService;

// Runs the leaderboard client on a made-up clock: a test submits games or renames the player,
// pumps with times it chooses, and reads the requests the fake service recorded and the lines the
// log captured. Identity, name and queue live in the preferences, which start empty in memory for
// each test. Calling Configure again without emptying them therefore plays a restart of the game.
// The later tests leave the client aside and check the identity, the queue and the address rule
// directly.
class SharedLeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Tests search and count log lines, so lines of an earlier test must not be among them.
        engine::Log::ClearCapture();
        prefs::Preferences::ResetToMemory();
        service_ = std::make_shared<FakeScoreService>();
        SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service_));
    }
    void TearDown() override {
        SharedLeaderboard::Reset();
        prefs::Preferences::ResetToMemory();
    }
    // Frames of a tenth of a second each, from where the last ones stopped.
    void PumpFor(double seconds) {
        // now_ outlives the call, so a second call goes on in time and the client's waits run out
        // as they would in play. One second is about ten pumps.
        for (double end = now_ + seconds; now_ < end; now_ += 0.1) SharedLeaderboard::Pump(now_);
    }
    // The name must match exactly, capitals included. A missing header and an empty one both give
    // an empty text.
    static std::string Header(const sdk::HttpRequest& request, const std::string& name) {
        for (const auto& [n, v] : request.headers)
            if (n == name) return v;
        return {};
    }

    std::shared_ptr<FakeScoreService> service_;
    // The client's clock in seconds. A test that plays a restart sets it back to 0.
    double now_ = 0;
};

TEST_F(SharedLeaderboardTest, AFinishedGameIsSentWithTheIdentityThenTheBoardIsRead) {
    SharedLeaderboard::Submit("gassy-replay 1\nthe game\n");
    // Submit only puts the game in the queue; sending waits for the first pump.
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 1);
    PumpFor(1);
    // The order matters: the player is registered before the game that names them is sent, and
    // board and rank are read last, when they can include that game.
    ASSERT_EQ(service_->Paths().size(), 4u);
    EXPECT_EQ(service_->Paths()[0], "POST /v1/players");
    EXPECT_EQ(service_->Paths()[1], "POST /v1/games");
    EXPECT_EQ(service_->Paths()[2], "GET /v1/board?limit=10");
    // Sixteen characters are the length of the text compared with; the player's id follows and is
    // checked below.
    EXPECT_EQ(service_->Paths()[3].substr(0, 16), "GET /v1/players/");

    const auto& store = prefs::Preferences::Store();
    const std::string id = store.GetString(sdk::ScoreIdentity::kIdKey, "");
    const std::string secret = store.GetString(sdk::ScoreIdentity::kSecretKey, "");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(secret.size(), 64u);
    const auto& game = service_->sent[1];
    // The replay travels unchanged as the body, and who sent it stands in the headers.
    EXPECT_EQ(game.body, "gassy-replay 1\nthe game\n");
    EXPECT_EQ(Header(game, "X-Player-Id"), id);
    EXPECT_EQ(Header(game, "X-Player-Secret"), secret);
    EXPECT_NE(service_->sent[0].body.find(secret), std::string::npos) << "registered with it";
    EXPECT_EQ(service_->sent[3].path, "/v1/players/" + id) << "the rank asks no secret";
    EXPECT_TRUE(Header(service_->sent[3], "X-Player-Secret").empty());

    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 0);
    ASSERT_TRUE(SharedLeaderboard::BoardLoaded());
    ASSERT_EQ(SharedLeaderboard::Top().size(), 1u);
    EXPECT_EQ(SharedLeaderboard::Top()[0].name, "Ana");
    ASSERT_TRUE(SharedLeaderboard::Mine());
    EXPECT_EQ(SharedLeaderboard::Mine()->rank, 2);
    EXPECT_EQ(SharedLeaderboard::Reachability(), SharedLeaderboard::Reach::Online);
    EXPECT_TRUE(
        engine::Log::Contains("verified and credited with 40 experience (in all 40, rank 2)"));
    // Looks through all captured lines, not one message, so a secret printed at any step of this
    // run is found.
    for (const auto& line : engine::Log::Captured())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "the secret in the log";
}

// What each answer to a submitted game does to it: credited and refused games leave the
// queue (a refusal with its reason in the log); a game the service could not take now stays.
struct GameAnswer {
    const char* name;
    int status;
    bool reachable;
    bool staysQueued;
    // Text the log must contain; empty means that the row asks nothing of the log.
    const char* logged;
};
// GoogleTest finds this by its argument's namespace and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const GameAnswer& c, std::ostream* os) {
    *os << c.name;
}
class GameAnswers : public SharedLeaderboardTest,
                    public ::testing::WithParamInterface<GameAnswer> {};

TEST_P(GameAnswers, DecideWhetherTheGameStaysQueued) {
    const GameAnswer& c = GetParam();
    service_->gameStatus = c.status;
    service_->reachable = c.reachable;
    SharedLeaderboard::Submit("a game");
    // Long enough for the game to be sent and answered, but short of the 2 s wait before another
    // try at an unreachable service.
    PumpFor(1);
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), c.staysQueued ? 1 : 0);
    if (*c.logged) {
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
    }
    // Staying queued and being offline are different things. A 429 or 401 keeps the game, but the
    // service did answer, so it is not offline; a 503 counts as offline just like no connection.
    EXPECT_EQ(SharedLeaderboard::Reachability() == SharedLeaderboard::Reach::Offline,
              !c.reachable || c.status >= 500);
}

// The function at the end turns each row's name into the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, GameAnswers,
    ::testing::Values(
        GameAnswer{"Credited", 200, true, false, "verified and credited"},
        GameAnswer{"Malformed", 400, true, false, "refused a game for good (400: replay:"},
        GameAnswer{"WrongSecret", 403, true, false, "refused a game for good (403"},
        GameAnswer{"SentBefore", 409, true, false, "refused a game for good (409"},
        GameAnswer{"TooLarge", 413, true, false, "refused a game for good (413"},
        GameAnswer{"ClaimDiffers", 422, true, false,
                   "refused a game for good (422: replay: the game came to another result)"},
        GameAnswer{"TooFast", 429, true, true, ""},
        GameAnswer{"UnknownPlayer", 401, true, true, ""},
        GameAnswer{"ServiceFails", 503, true, true, "cannot be reached"},
        GameAnswer{"Unreachable", 0, false, true, "cannot be reached (Connection); 1 games wait"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedLeaderboardTest, AnUnreachableServiceIsTriedAgainAtGrowingIntervalsThenSentOnce) {
    service_->reachable = false;
    SharedLeaderboard::Submit("a game");
    std::vector<double> tries;
    // Pumps by hand because PumpFor would not tell at which moment a request went out.
    for (; now_ < 20; now_ += 0.1) {
        // The fake records requests even when unreachable, so a longer list after the pump marks a
        // try.
        const auto before = service_->sent.size();
        SharedLeaderboard::Pump(now_);
        if (service_->sent.size() > before) tries.push_back(now_);
    }
    // At once, then 2, 4 and 8 seconds after each answer (which comes a frame later).
    ASSERT_EQ(tries.size(), 4u);
    // Each gap is the wait plus the frame in which the failure arrives, 2 + 0.1 s for the first.
    // The tries fall near 0, 2.1, 6.2 and 14.3 s; another wait of 8 s or more ends past 20 s,
    // hence four. The tolerance allows for a frame either way.
    EXPECT_NEAR(tries[1] - tries[0], 2.1, 0.15);
    EXPECT_NEAR(tries[2] - tries[1], 4.1, 0.15);
    EXPECT_NEAR(tries[3] - tries[2], 8.1, 0.15);
    EXPECT_EQ(engine::Log::Count("cannot be reached"), 1u) << "said once, not at every try";
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 1);

    service_->reachable = true;
    // Forgets the failed tries, so the count below covers only what goes out after the service is
    // back.
    service_->sent.clear();
    // The pending wait still has to run out, as the client cannot know that the service is back.
    // Were it doubled to 16 s, the next try would come near 30.4 s, before this ends at 40 s.
    PumpFor(20);
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 0);
    int games = 0;
    for (const auto& path : service_->Paths()) games += path == "POST /v1/games" ? 1 : 0;
    EXPECT_EQ(games, 1);
    EXPECT_TRUE(engine::Log::Contains("answers again"));
}

TEST_F(SharedLeaderboardTest, QueuedGamesGoOldestFirstAndANewNameIsCheckedAndSent) {
    SharedLeaderboard::Submit("first");
    SharedLeaderboard::Submit("second");
    // Rename returns the reason for a refusal and an empty text on success. This name is too
    // short; the next has a permitted length but wrong characters.
    EXPECT_EQ(SharedLeaderboard::Rename("x"), "a name has 3 to 20 characters");
    EXPECT_EQ(SharedLeaderboard::Rename("Bob'; DROP"),
              "a name has letters, digits, spaces and - _ . only");
    EXPECT_EQ(SharedLeaderboard::Rename("Zoë the Quick"), "");
    PumpFor(2);
    std::vector<std::string> bodies;
    // Registration, board and rank requests are mixed in, so only the bodies of the games are
    // kept, in the order sent.
    for (const auto& r : service_->sent) {
        if (r.path == "/v1/games") bodies.push_back(r.body);
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(SharedLeaderboard::PlayerName(), "Zoë the Quick");
    EXPECT_EQ(prefs::Preferences::Store().GetString(sdk::ScoreIdentity::kNameKey, ""),
              "Zoë the Quick");
    // Registered under the new name, so no rename request is needed.
    EXPECT_NE(service_->sent[0].body.find("Zoë the Quick"), std::string::npos);
}

// A name chosen while the service cannot be reached waits in the profile: after a restart
// the service, which registered the player under the old name, is sent the new one.
TEST_F(SharedLeaderboardTest, ANameChosenOfflineReachesTheServiceAfterARestart) {
    PumpFor(1);  // registered under the first name
    service_->reachable = false;
    ASSERT_EQ(SharedLeaderboard::Rename("Brave Fox"), "");
    PumpFor(1);
    EXPECT_EQ(SharedLeaderboard::Reachability(), SharedLeaderboard::Reach::Offline);
    EXPECT_TRUE(SharedLeaderboard::NameWaits());

    service_->reachable = true;
    // Registration is now answered with 200, and the new name still has to follow in a request of
    // its own, the PUT checked below.
    service_->registrationStatus = 200;
    service_->sent.clear();
    // A new client on the same preferences: what it knows of the name can only come from the
    // profile.
    SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service_));
    EXPECT_EQ(SharedLeaderboard::PlayerName(), "Brave Fox");
    // Asked before any pump, so the mark was read from the profile and not set by a new failure.
    EXPECT_TRUE(SharedLeaderboard::NameWaits());
    // The new client has seen no time yet, so its clock starts over.
    now_ = 0;
    PumpFor(1);
    const auto& store = prefs::Preferences::Store();
    const std::string id = store.GetString(sdk::ScoreIdentity::kIdKey, "");
    // Guards the access to the second request below; with fewer, indexing would run past the end.
    ASSERT_GE(service_->sent.size(), 2u);
    EXPECT_EQ(service_->Paths()[1], "PUT /v1/players/" + id + "/name");
    EXPECT_EQ(service_->sent[1].body, R"({"name":"Brave Fox"})");
    EXPECT_FALSE(SharedLeaderboard::NameWaits());
    // Once the name is delivered the mark is removed altogether and not merely set to false.
    EXPECT_FALSE(store.HasKey(sdk::ScoreIdentity::kNameWaitsKey));

    // Once sent, a restart sends it no more.
    service_->sent.clear();
    SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service_));
    now_ = 0;
    PumpFor(1);
    for (const auto& path : service_->Paths()) EXPECT_FALSE(path.ends_with("/name")) << path;
}

TEST_F(SharedLeaderboardTest, AContinuedGameReplacesItsFirstBookingWhileThatStillWaits) {
    service_->reachable = false;
    // The second argument tells which game a booking belongs to. A later booking with the same one
    // takes the place of the waiting entry; games submitted without it, such as first and second
    // in the test above, are all kept.
    SharedLeaderboard::Submit("street 7, first booking", "7");
    // The client fails to send before the game is booked again, so the replacement also works
    // after a failed try.
    PumpFor(1);
    SharedLeaderboard::Submit("street 7, continued and booked again", "7");
    SharedLeaderboard::Submit("street 8", "8");
    // Three bookings leave two entries, since both of street 7 share one.
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 2);
    service_->reachable = true;
    service_->sent.clear();
    // Covers the wait left over from the failed tries as well as the sending of both games.
    PumpFor(10);
    std::vector<std::string> bodies;
    for (const auto& r : service_->sent) {
        if (r.path == "/v1/games") bodies.push_back(r.body);
    }
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"street 7, continued and booked again", "street 8"}));
}

TEST(SharedLeaderboardOff, WithoutAnAddressNothingIsQueuedOrSent) {
    prefs::Preferences::ResetToMemory();
    // A null transport is how the client is switched off; Submit and Pump may still be called and
    // do nothing.
    SharedLeaderboard::Configure(nullptr);
    SharedLeaderboard::Submit("a game");
    SharedLeaderboard::Pump(10);
    EXPECT_FALSE(SharedLeaderboard::IsOn());
    EXPECT_EQ(SharedLeaderboard::QueuedGames(), 0);
    // The identity is made only when the client is on, so a profile without the shared board holds
    // no id.
    EXPECT_FALSE(prefs::Preferences::Store().HasKey(sdk::ScoreIdentity::kIdKey))
        << "no identity is made while it is off";
    EXPECT_EQ(SharedLeaderboard::Reachability(), SharedLeaderboard::Reach::Off);
}

TEST(ScoreIdentity, IsMadeOnceFromTheRandomSourceAndAnUnreadableOneIsKeptAsItIs) {
    engine::Log::SetEcho(false);
    prefs::Preferences::ResetToMemory();
    auto& store = prefs::Preferences::Store();
    const auto made = sdk::ScoreIdentity::Ensure(store);
    ASSERT_TRUE(made);
    // The second call reads what the first one stored; a new secret would no longer match the one
    // the player was registered with.
    EXPECT_EQ(sdk::ScoreIdentity::Ensure(store)->secret, made->secret) << "kept, not made again";
    // Until the player chooses a name, it is built from the first four characters of the id.
    EXPECT_EQ(made->name, "Player " + made->id.substr(0, 4));
    prefs::Preferences::ResetToMemory();
    // An emptied profile gives another id, so it is not derived from anything that stays the same
    // between two runs.
    EXPECT_NE(sdk::ScoreIdentity::Ensure(prefs::Preferences::Store())->id, made->id);

    prefs::Preferences::ResetToMemory();
    prefs::Preferences::Store().SetString(sdk::ScoreIdentity::kIdKey, "not hex");
    // With an id it cannot read, Ensure gives no identity and writes nothing: the old text stays
    // and no secret is added, so a damaged profile is not silently turned into another player.
    EXPECT_FALSE(sdk::ScoreIdentity::Ensure(prefs::Preferences::Store()));
    EXPECT_EQ(prefs::Preferences::Store().GetString(sdk::ScoreIdentity::kIdKey, ""), "not hex");
    EXPECT_FALSE(prefs::Preferences::Store().HasKey(sdk::ScoreIdentity::kSecretKey));
    prefs::Preferences::ResetToMemory();
}

TEST(ScoreQueue, KeepsItsOrderAcrossRemovalsAndGivesWayOnlyBeyondItsLimit) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    prefs::Preferences::ResetToMemory();
    sdk::ScoreQueue queue(prefs::Preferences::Store());
    // An empty queue gives no entry, so a caller has to check before using it.
    EXPECT_FALSE(queue.Oldest());
    queue.Add("a");
    queue.Add("b");
    queue.Add("c");
    // Entries are numbered from 0 in an empty profile, so this takes out b and leaves a gap
    // between a and c.
    queue.Remove(1);  // answered out of order: the others keep theirs
    EXPECT_EQ(queue.Oldest()->replay, "a");
    // With a gone as well, the oldest must be found beyond the gap: number 2, which is c.
    queue.Remove(queue.Oldest()->number);
    EXPECT_EQ(queue.Oldest()->replay, "c");
    EXPECT_EQ(queue.Size(), 1);
    // One entry is waiting already, so adding as many as the limit goes over it by exactly one,
    // and c is the one to go.
    for (long long i = 0; i < sdk::ScoreQueue::kMaxEntries; ++i) queue.Add("more");
    EXPECT_EQ(queue.Size(), sdk::ScoreQueue::kMaxEntries);
    EXPECT_EQ(queue.Oldest()->replay, "more") << "the oldest gave way";
    EXPECT_TRUE(engine::Log::Contains("the oldest of them is dropped"));
    prefs::Preferences::ResetToMemory();
}

// Where the address comes from: the environment, else the data folder's file; none is off.
struct AddressCase {
    const char* name;
    const char* environment;  // nullptr: not set
    const char* file;         // nullptr: no file
    std::optional<std::string> found;
    const char* logged;
    // Last and with a default, so the rows that pass no flag can leave it out.
    const char* flag = nullptr;  // --scores
};
// Names the row in a failure message, as for the answers above.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}
class ScoreAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ScoreAddress, ComesFromTheEnvironmentOrTheDataFolder) {
    const AddressCase& c = GetParam();
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    testsupport::TempFolder folder;
    // The stream is a temporary and closes at the end of this statement, so the file is fully
    // written before Find reads it.
    if (c.file) std::ofstream(folder / sdk::ScoreServiceAddress::kFileName) << c.file;
    // The environment belongs to the whole process, so a variable set outside the test must be
    // removed for the rows that expect none.
    if (c.environment)
        setenv(sdk::ScoreServiceAddress::kVariable, c.environment, 1);
    else
        unsetenv(sdk::ScoreServiceAddress::kVariable);
    const auto flag = c.flag ? std::optional<std::string>(c.flag) : std::nullopt;
    // Compares optionals: a row without a usable address expects nothing back, not an empty text.
    EXPECT_EQ(sdk::ScoreServiceAddress::Find(folder.Path(), flag), c.found);
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
    // Cleared again so that the address does not reach tests that run later in this process.
    unsetenv(sdk::ScoreServiceAddress::kVariable);
}

// The flag goes before the environment, and the environment before the file. The winning rows set
// a lower source too, so they would fail if the order were turned round. For an address that
// breaks the rule, nothing is found and the log says why.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreAddress,
    ::testing::Values(
        AddressCase{"NothingSet", nullptr, nullptr, std::nullopt, "no address is set"},
        AddressCase{"File", nullptr, R"({"address": "http://127.0.0.1:8017"})",
                    "http://127.0.0.1:8017", "is at http://127.0.0.1:8017 ("},
        AddressCase{"EnvironmentWins", "https://scores.example.org",
                    R"({"address": "http://127.0.0.1:8017"})", "https://scores.example.org",
                    "the environment's GASSY_SCORES_ADDRESS"},
        AddressCase{"FlagWins", "https://scores.example.org", nullptr, "http://10.0.0.1:9",
                    "is at http://10.0.0.1:9 (--scores)", "http://10.0.0.1:9"},
        AddressCase{"FileWithoutAddress", nullptr, R"({"port": 8017})", std::nullopt,
                    "holds no \"address\" text"},
        AddressCase{"FileNoJson", nullptr, "address=1", std::nullopt, "holds no \"address\""},
        AddressCase{"WithAPath", "http://host/evil?x=1", nullptr, std::nullopt,
                    "is no http:// or https:// address of a host"},
        AddressCase{"OtherScheme", nullptr, R"({"address": "file:///etc/passwd"})", std::nullopt,
                    "is no http://"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreAddressRule, TakesAHostAndPortOnly) {
    // Both schemes are taken, the port may be left out, and a host of one letter is enough.
    for (const char* good : {"http://127.0.0.1:8017", "https://scores.example.org", "http://a:1"})
        EXPECT_TRUE(sdk::ScoreServiceAddress::Usable(good)) << good;
    // Each row breaks the form in its own way: no scheme, no host, a port above 65535 or with a
    // letter in it, a user name, a space, or a path, for which a single slash at the end is
    // already enough.
    for (const char* bad :
         {"", "127.0.0.1:8017", "http://", "http://:80", "http://h:99999", "http://user@h",
          "http://h/path", "http://h:80/", "http://h h", "http://h:8x"})
        EXPECT_FALSE(sdk::ScoreServiceAddress::Usable(bad)) << bad;
}

}  // namespace
