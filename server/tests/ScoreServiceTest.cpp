// The score service against a real PostgreSQL (with-database.sh starts one) and the real
// game, which records the replays sent here.
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Identity.h"
#include "ScoreService.h"
#include "replay/Replay.h"
#include "support/ServiceOnTestDatabase.h"

namespace {

using Json = nlohmann::json;
using namespace scoretest;

// The replays handed over by a game that the scene test plays from the menus, lost,
// continued after a rewarded video and lost again: by bookings (1, then the longer 2).
std::map<int, std::string> ContinuedMenuGame() {
    // Runs the other test program for this one case. It writes its replays into the folder named
    // by the environment variable, under file names made of this name and the booking number. Its
    // output is dropped, so a failure shows only the command.
    const std::string name = "NewYorkRecordContinuedByVideo";
    // Per process, as the recorded games are: other runs on the machine may play other content.
    const std::string folder =
        fmt::format("{}/menu-game-{}", ::testing::TempDir(), static_cast<long>(getpid()));
    const std::string command = fmt::format(
        "GS_MENU_GAME_REPLAYS='{}' {} --gtest_filter=FromTheMenus/MenuGameReplayTest."
        "ReplaysHeadlessToTheSameBooking/{} >/dev/null 2>&1",
        folder, GS_MENU_GAME_TESTS, name);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<int, std::string> replays;
    for (int bookings : {1, 2})
        replays[bookings] =
            ReadFile(fmt::format("{}/MenuGameReplay.{}.{}.replay", folder, name, bookings));
    return replays;
}

// The replay with one of its lines changed.
std::string Edited(std::string replay, const std::string& from, const std::string& to) {
    // Changes the first occurrence only. A text that is not found marks the test failed and the
    // replay comes back unchanged, since replace would throw at npos.
    const auto at = replay.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) replay.replace(at, from.size(), to);
    return replay;
}

struct Player {
    std::string id, secret;
};

// The same number gives the same player, so a test can name one again without keeping it. Padded
// with zeros to 32 and 64 hex digits: NewPlayer(1) has an id of 24 zeros and a11ce001.
Player NewPlayer(int n) {
    return {fmt::format("{:032x}", 0xa11ce000 + n), fmt::format("{:064x}", 0x5ec2e7000 + n)};
}

// Gives each test a fresh service on empty tables and a client to talk to it. The two recorded
// replays are made once per suite and shared, so tests send edited copies and leave the originals
// as they are.
class ScoreServiceTest : public ServiceOnTestDatabase {
protected:
    static void SetUpTestSuite() {
        // The function here hides the base's of the same name, which gtest then does not call by
        // itself.
        ServiceOnTestDatabase::SetUpTestSuite();
        wonLevel_ = new std::string(Recorded("won-level", "--seed 1"));
        // Tests below rely on these options: seed 4 is the text the TooFast case edits, and
        // chapter 2 is the one expected among the records.
        lostRecord_ = new std::string(
            Recorded("lost-record", "--seed 4 --game-type Record --chapter 2 --player human"));
    }
    static void TearDownTestSuite() {
        delete wonLevel_;
        delete lostRecord_;
    }

    void SetUp() override { StartService(0); }
    void TearDown() override { service_.reset(); }

    // Also called within a test to begin again. The old service is gone before the tables are
    // emptied, and the client is made last because it needs the new service's port.
    void StartService(int minIntervalMs) {
        service_.reset();
        EmptyTables();
        auto settings = Settings();
        settings.minIntervalMs = minIntervalMs;
        ServiceOnTestDatabase::StartService(settings);
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_read_timeout(120, 0);
    }

    // Returns the HTTP status, or -1 when no answer came, which matches no expected status. dump
    // throws on invalid UTF-8; the fallback escapes nothing, so it suits only names without quotes
    // or backslashes.
    int Register(const Player& p, const std::string& name) {
        // Written by hand: a name that is no UTF-8 goes out byte for byte.
        std::string quoted;
        try {
            quoted = Json(name).dump();
        } catch (const Json::type_error&) {
            quoted = "\"" + name + "\"";
        }
        const std::string body =
            fmt::format(R"({{"id": "{}", "secret": "{}", "name": {}}})", p.id, p.secret, quoted);
        const auto response = client_->Post("/v1/players", body, "application/json");
        return response ? response->status : -1;
    }

    httplib::Result Submit(const Player& p, const std::string& replay) {
        return client_->Post("/v1/games", {{"X-Player-Id", p.id}, {"X-Player-Secret", p.secret}},
                             replay, "text/plain");
    }

    Json Get(const std::string& path) {
        const auto response = client_->Get(path.c_str());
        EXPECT_TRUE(response);
        return response ? Json::parse(response->body) : Json();
    }

    static inline std::string* wonLevel_ = nullptr;
    static inline std::string* lostRecord_ = nullptr;
    std::unique_ptr<httplib::Client> client_;
};

// Returns the third number after the outcome word: a result line with 1200, 30 and 45 gives 45.
// The replay must have such a line, and not as its first; the 8 skips the newline, the word and
// its space.
int ClaimedExperience(const std::string& replay) {
    const auto at = replay.find("\nresult ");
    std::istringstream words(replay.substr(at + 8));
    std::string outcome;
    int points, coins, experience;
    words >> outcome >> points >> coins >> experience;
    return experience;
}

TEST_F(ScoreServiceTest, CreditsAReplayedGameAndRanksThePlayers) {
    const Player first = NewPlayer(1), second = NewPlayer(2);
    ASSERT_EQ(Register(first, "Ada"), 201);
    ASSERT_EQ(Register(second, "Grace Hopper"), 201);
    // Registering again with the same secret is no error (a game that lost the answer).
    EXPECT_EQ(Register(first, "Ada"), 200);

    const auto won = Submit(first, *wonLevel_);
    ASSERT_TRUE(won);
    ASSERT_EQ(won->status, 200) << won->body;
    const Json answer = Json::parse(won->body);
    const int experience = ClaimedExperience(*wonLevel_);
    ASSERT_GT(experience, 0);
    // The tables were empty, so nothing of this street was credited before: the amount added and
    // the new total both equal the claim.
    EXPECT_EQ(answer["credited"], experience);
    EXPECT_EQ(answer["experience"], experience);
    EXPECT_EQ(answer["rank"], 1);

    const auto record = Submit(second, *lostRecord_);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->status, 200) << record->body;

    const Json board = Get("/v1/board?limit=5");
    ASSERT_EQ(board["players"].size(), 2u);
    EXPECT_EQ(board["players"][0]["name"], "Ada");
    EXPECT_EQ(board["players"][0]["rank"], 1);
    // Equal experience would share rank 1, so this also requires the lost record game to earn less
    // than the won level.
    EXPECT_EQ(Get("/v1/players/" + second.id)["rank"], 2);
    const Json records = Get("/v1/records");
    ASSERT_EQ(records["records"].size(), 1u);
    EXPECT_EQ(records["records"][0]["chapter"], 2);
    EXPECT_EQ(records["records"][0]["name"], "Grace Hopper");
}

TEST_F(ScoreServiceTest, AMenuGameAndItsContinueAreCreditedOnceForTheirStreet) {
    const auto replays = ContinuedMenuGame();
    // These two checks guard the test's premise: the replay carries clocks, and they did not start
    // at zero.
    ASSERT_NE(replays.at(1).find("\nclocks "), std::string::npos);
    ASSERT_EQ(replays.at(1).find("\nclocks 0 "), std::string::npos) << "not a mid-session start";
    const int first = ClaimedExperience(replays.at(1));
    const int whole = ClaimedExperience(replays.at(2));
    ASSERT_GT(first, 0);
    ASSERT_GE(whole, first);

    const Player p = NewPlayer(40);
    ASSERT_EQ(Register(p, "Continuer"), 201);
    // The first booking's replay, then the longer one of the same street: the street's
    // experience once.
    for (const auto& [bookings, credited, total] :
         {std::tuple{1, first, first}, std::tuple{2, whole - first, whole}}) {
        // If the first replay claims 40 and the whole game 100, the answers credit 40 and then 60,
        // with totals of 40 and 100.
        const auto answer = Submit(p, replays.at(bookings));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
        EXPECT_EQ(Json::parse(answer->body)["credited"], credited) << bookings;
        EXPECT_EQ(Json::parse(answer->body)["experience"], total) << bookings;
    }
    // The other way round, on empty tables: the longer first, and the shorter adds nothing.
    StartService(0);
    // The restart emptied the tables, so the same player is new again and gets 201, not 200.
    ASSERT_EQ(Register(p, "Continuer"), 201);
    for (const auto& [bookings, credited] : {std::pair{2, whole}, std::pair{1, 0}}) {
        const auto answer = Submit(p, replays.at(bookings));
        ASSERT_TRUE(answer);
        // The shorter replay is not the same replay, only one of the same street, so it is
        // accepted with 200 and credits 0 instead of being refused with 409.
        ASSERT_EQ(answer->status, 200) << answer->body;
        EXPECT_EQ(Json::parse(answer->body)["credited"], credited) << bookings;
    }
    EXPECT_EQ(Get("/v1/players/" + p.id)["experience"], whole);
}

TEST_F(ScoreServiceTest, ANameCanBeChangedAndIsCheckedAgain) {
    const Player p = NewPlayer(3);
    ASSERT_EQ(Register(p, "First"), 201);
    const auto rename = [&](const std::string& name) {
        const auto r =
            client_->Put(("/v1/players/" + p.id + "/name").c_str(), {{"X-Player-Secret", p.secret}},
                         Json{{"name", name}}.dump(), "application/json");
        return r ? r->status : -1;
    };
    EXPECT_EQ(rename("Zoë Ünal"), 200);
    EXPECT_EQ(Get("/v1/players/" + p.id)["name"], "Zoë Ünal");
    EXPECT_EQ(rename("x"), 400);
    EXPECT_EQ(Get("/v1/players/" + p.id)["name"], "Zoë Ünal");
}

// Display names: what a name may be, and what it may not.
struct NameCase {
    const char* what;
    std::string name;
    int status;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}
class DisplayNames : public ScoreServiceTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DisplayNames, AreCheckedForLengthAndCharacters) {
    const std::string before = Everything();
    EXPECT_EQ(Register(NewPlayer(10), GetParam().name), GetParam().status);
    if (GetParam().status != 201) {
        EXPECT_EQ(Everything(), before);
    }
}

// Accepted and refused names lie close together: "Bob--" passes and "a;b;c" does not, and two
// characters are too few while "Ada" is accepted elsewhere in these tests. "a  b" is long enough,
// so its double space is what gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNames,
    ::testing::Values(NameCase{"Plain", "Player_1", 201}, NameCase{"Arabic", "لاعب", 201},
                      NameCase{"Japanese", "プレイヤー", 201}, NameCase{"TooShort", "ab", 400},
                      NameCase{"TooLong", std::string(21, 'a'), 400},
                      NameCase{"SqlQuote", "x'); DROP TABLE players;--", 400},
                      NameCase{"SqlComment", "Bob--", 201}, NameCase{"Semicolon", "a;b;c", 400},
                      NameCase{"Control", "bad\tname", 400},
                      NameCase{"DirectionOverride", "evil\u202Eman", 400},
                      NameCase{"ZeroWidth", "a\u200Bbc", 400}, NameCase{"DoubleSpace", "a  b", 400},
                      NameCase{"NotUtf8", "ab\xff", 400}),
    [](const auto& info) { return std::string(info.param.what); });

// Every kind of bad request: its status, part of its reason, and nothing changed.
struct BadCase {
    const char* what;
    int status;
    const char* reason;
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}
class BadRequests : public ScoreServiceTest, public ::testing::WithParamInterface<BadCase> {
protected:
    // Turns a row of the table into its request, by name. Both players are registered before the
    // call. A name without a branch here ends in the plain GET at the bottom, so a new row needs
    // its own branch.
    httplib::Result Send(const std::string& what, const Player& p, const Player& other) {
        if (what == "MalformedJson")
            return client_->Post("/v1/players", "{\"id\": ", "application/json");
        if (what == "OversizedRequest") return Submit(p, std::string(5u << 20, 'a'));
        if (what == "MalformedReplay")
            return Submit(p,
                          fmt::format("gassy-replay {}\nseed 1\n", replay::Replay::kFormatVersion));
        if (what == "OtherVersion")
            return Submit(p, Edited(*wonLevel_, "game-version 0.1", "game-version 0.0"));
        if (what == "OtherContent") {
            // 13 is the length of "content-hash " with its space; the 16 characters after it are
            // replaced and the rest stays as recorded.
            const auto at = wonLevel_->find("content-hash ") + 13;
            return Submit(p, Edited(*wonLevel_, wonLevel_->substr(at, 16), "0123456789abcdef"));
        }
        if (what == "ClaimDiffers") return Submit(p, ClaimingOneMoreExperience(*wonLevel_));
        if (what == "NoClaim") {
            // Everything from the result on gives way to a closing end line, so the missing claim
            // is what gets refused.
            const auto at = wonLevel_->find("result ");
            return Submit(p, wonLevel_->substr(0, at) + "end\n");
        }
        // The test has already sent this replay as the first player; sending it as another shows
        // that the refusal holds across players.
        if (what == "SameReplayTwice") return Submit(other, *wonLevel_);
        if (what == "UnknownIdentity") return Submit(NewPlayer(99), *lostRecord_);
        if (what == "WrongSecret") return Submit({p.id, NewPlayer(98).secret}, *lostRecord_);
        if (what == "NoSecret")
            return client_->Post("/v1/games", {{"X-Player-Id", p.id}}, *lostRecord_, "text/plain");
        if (what == "TooFast") {
            Submit(other, *lostRecord_);
            // Edited so that it is not the replay just sent: otherwise the refusal could be for a
            // duplicate and not for the speed.
            return Submit(other, Edited(*lostRecord_, "seed 4", "seed 5"));
        }
        if (what == "BoardLimit") return client_->Get("/v1/board?limit=1000000");
        if (what == "UnknownPath") return client_->Get("/v1/../../etc/passwd");
        return client_->Get("/");
    }
};

TEST_P(BadRequests, AreRefusedWithAReasonAndChangeNothing) {
    const std::string what = GetParam().what;
    // Has to come before the registrations, since it empties the tables.
    if (what == "TooFast") StartService(60000);
    const Player p = NewPlayer(20), other = NewPlayer(21);
    ASSERT_EQ(Register(p, "Credited"), 201);
    ASSERT_EQ(Register(other, "Other"), 201);
    if (what == "SameReplayTwice") {
        ASSERT_EQ(Submit(p, *wonLevel_)->status, 200);
    }
    // TooFast sends a game that is credited first, which changes the tables, so that case checks
    // the player's experience instead.
    const std::string before = what == "TooFast" ? "" : Everything();
    const auto response = Send(what, p, other);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, GetParam().status) << response->body;
    // With exceptions off, a body that is no JSON gives a discarded value, and the next check then
    // fails and prints the body.
    const Json body = Json::parse(response->body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << response->body;
    EXPECT_NE(body.value("error", "").find(GetParam().reason), std::string::npos) << response->body;
    if (what == "TooFast") {
        // The first one was credited; the one sent too soon was not.
        EXPECT_EQ(Get("/v1/players/" + other.id)["experience"], ClaimedExperience(*lostRecord_));
    } else {
        EXPECT_EQ(Everything(), before);
    }
}

// 422 is for a replay that can be read but does not hold up, 400 for malformed input or a value
// out of range. A missing secret or unknown player gives 401, a known player with the wrong secret
// 403.
INSTANTIATE_TEST_SUITE_P(Table, BadRequests,
                         ::testing::Values(BadCase{"MalformedJson", 400, "no JSON object"},
                                           BadCase{"OversizedRequest", 413, "too large"},
                                           BadCase{"MalformedReplay", 400, "replay: line 2"},
                                           BadCase{"OtherVersion", 422, "recorded by game 0.0"},
                                           BadCase{"OtherContent", 422, "content 0123456789abcdef"},
                                           BadCase{"ClaimDiffers", 422, "the replay claims"},
                                           BadCase{"NoClaim", 400, "no result"},
                                           BadCase{"SameReplayTwice", 409, "credited already"},
                                           BadCase{"UnknownIdentity", 401, "unknown player"},
                                           BadCase{"WrongSecret", 403, "wrong secret"},
                                           BadCase{"NoSecret", 401, "secret"},
                                           BadCase{"TooFast", 429, "too many requests"},
                                           BadCase{"BoardLimit", 400, "limit is 1 to 100"},
                                           BadCase{"UnknownPath", 404, "no such request"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Needs no database. The hash is as long as the secret, so its length alone would not tell them
// apart. It has to come out the same each time, since the store compares hashes, and a change in
// the last character must alter it.
TEST(Identity, KeepsOnlyAHashOfTheSecret) {
    const std::string secret(64, 'b');
    const std::string hash = scores::Identity::Hash(secret);
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_NE(hash, secret);
    EXPECT_EQ(hash, scores::Identity::Hash(secret));
    EXPECT_NE(hash, scores::Identity::Hash(std::string(63, 'b') + "c"));
}

}  // namespace
