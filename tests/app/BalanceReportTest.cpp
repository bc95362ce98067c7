// The balance tool's reading of a game's stats line and its summary of a level's seeds.
#include <gtest/gtest.h>

#include "app/BalanceGame.h"
#include "app/BalanceReport.h"

namespace {

using app::BalanceGame;
using app::BalanceReport;

// Pins down the two halves of the balance figures: Parse turns a game's printed output into an
// Outcome, and Summarise folds the outcomes of one level and player into a Row that a report
// prints as a table or as CSV. Parse gives an empty optional when it can't read a whole stats
// line, so the tests assert on the result before reading through it. The Summarise tests use small
// sets of games whose counts, means and percentiles can be worked out by hand.
TEST(BalanceGame, ReadsTheStatsLineAmongTheGamesOutput) {
    const auto o = BalanceGame::Parse(
        "demo: won chapter 0 level 0: 42 points, 21 coins, 3 stars (seed 1, 3125 frames)\n"
        "stats: result=won seconds=48.72 points=42 coins=21 experience=42 stars=3 "
        "cover=0.8799 held=0.4355 lost-by=none\n");
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->ended);
    EXPECT_TRUE(o->won);
    EXPECT_FLOAT_EQ(o->seconds, 48.72f);
    EXPECT_EQ(o->points, 42);
    EXPECT_EQ(o->coins, 21);
    EXPECT_EQ(o->experience, 42);
    EXPECT_EQ(o->stars, 3);
    EXPECT_FLOAT_EQ(o->cover, 0.8799f);
    EXPECT_FLOAT_EQ(o->held, 0.4355f);
    EXPECT_FALSE(o->caught);

    // This line has no lost-by field and must still parse, so that field is optional, unlike held,
    // whose absence is rejected in the next test. A result of none is a valid reading: the game
    // counts as neither ended nor won.
    const auto none = BalanceGame::Parse(
        "stats: result=none seconds=1200.00 points=0 coins=0 experience=0 stars=0 cover=0.5 "
        "held=0.4");
    ASSERT_TRUE(none);
    const auto caught = BalanceGame::Parse(
        "stats: result=lost seconds=28.47 points=39 coins=20 experience=9 stars=0 cover=0.8 "
        "held=0.6 lost-by=caught");
    ASSERT_TRUE(caught);
    EXPECT_TRUE(caught->caught);
    EXPECT_FALSE(none->ended);
    EXPECT_FALSE(none->won);
}

// In order: no output, output without a stats line, an unknown result word, a line lacking held,
// and a number that starts with a letter. Each must give no outcome at all, not one filled with
// zeros that would distort the means.
TEST(BalanceGame, RejectsOutputWithoutAWholeStatsLine) {
    for (const char* output : {
             "",
             "demo: no result after 72000 frames (seed 1)\n",
             "stats: result=maybe seconds=1 points=0 coins=0 experience=0 stars=0 cover=0 held=0",
             "stats: result=won seconds=1 points=0 coins=0 experience=0 stars=0 cover=0",
             "stats: result=won seconds=x1 points=0 coins=0 experience=0 stars=0 cover=0 held=0",
         }) {
        EXPECT_FALSE(BalanceGame::Parse(output)) << output;
    }
}

TEST(BalanceReport, PercentilesLieBetweenNeighbours) {
    EXPECT_FLOAT_EQ(BalanceReport::Percentile({}, 0.5f), 0);
    EXPECT_FLOAT_EQ(BalanceReport::Percentile({7}, 0.9f), 7);
    EXPECT_FLOAT_EQ(BalanceReport::Percentile({40, 10, 30, 20}, 0.5f), 25);
    EXPECT_FLOAT_EQ(BalanceReport::Percentile({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0.9f), 91);
}

TEST(BalanceReport, SummarisesTheSeedsOfOneLevelAndPlayer) {
    BalanceGame game{2, 5, BalanceGame::Player::Human, 1};
    std::vector<BalanceGame::Outcome> outcomes;
    // Games 0 and 1 are won, game 2 is lost by being caught, and game 3 never ends. They last 60,
    // 120, 180 and 240 seconds.
    for (int i = 0; i < 4; ++i) {
        BalanceGame::Outcome o;
        o.ended = i < 3;
        o.won = i < 2;
        o.caught = i == 2;
        o.seconds = 60.0f * static_cast<float>(i + 1);
        o.stars = o.won ? 3 : 0;
        o.coins = 10 * (i + 1);
        o.experience = 20;
        o.cover = 0.5f;
        outcomes.push_back(o);
    }
    const auto row = BalanceReport::Summarise(game, "Airport", outcomes);
    EXPECT_EQ(row.games, 4);
    EXPECT_EQ(row.ended, 3);
    EXPECT_EQ(row.wins, 2);
    EXPECT_EQ(row.caught, 1);
    EXPECT_FLOAT_EQ(row.winRate(), 0.5f);
    // The unended game counts too: the middle of all four times is (120 + 180) / 2 = 150, while
    // the three ended games alone would give 120. Stars and coins are likewise divided by four: 6
    // / 4 = 1.5 and 100 / 4 = 25.
    EXPECT_FLOAT_EQ(row.medianSeconds, 150);
    EXPECT_FLOAT_EQ(row.stars, 1.5f);
    EXPECT_FLOAT_EQ(row.coins, 25);
    EXPECT_FLOAT_EQ(row.cover, 0.5f);

    BalanceReport report;
    report.Add(row);
    EXPECT_NE(report.Table().find("Airport (chapter 2)"), std::string::npos);
    EXPECT_NE(report.Table().find("held% caught"), std::string::npos) << report.Table();
    EXPECT_NE(report.Table().find("(1 not ended)"), std::string::npos);
    // After the level and player come games, ended, wins and caught (4, 3, 2, 1), then the win
    // rate and the median. A new column among these would break this check.
    EXPECT_NE(report.Csv().find("2,\"Airport\",5,human,4,3,2,1,0.500,150.0,"), std::string::npos)
        << report.Csv();
}

TEST(BalanceReport, CountsThreeStarWinsTimelyWinsAndTheLongestGame) {
    struct Game {
        bool won;
        int stars;
        float seconds;
    };
    // A three-star win, a two-star win, a three-star win after the time limit, a loss.
    const Game games[] = {{true, 3, 40}, {true, 2, 90}, {true, 3, 301}, {false, 0, 120}};
    std::vector<BalanceGame::Outcome> outcomes;
    for (const Game& g : games) {
        BalanceGame::Outcome o;
        o.ended = true;
        o.won = g.won;
        o.stars = g.stars;
        o.seconds = g.seconds;
        outcomes.push_back(o);
    }
    const auto row =
        BalanceReport::Summarise({0, 3, BalanceGame::Player::Perfect, 1}, "Dakar", outcomes);
    EXPECT_EQ(row.threeStars, 2);
    EXPECT_FLOAT_EQ(row.threeStarShare(), 0.5f);
    // The wins at 40 and 90 seconds are timely and the one at 301 is not, though it still counts
    // among the three-star wins above. The two counts are both 2 but cover different games.
    EXPECT_EQ(row.timelyWins, 2);
    EXPECT_FLOAT_EQ(row.longestSeconds, 301);
}

}  // namespace
