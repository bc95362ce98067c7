// Which goals the balance tool finds met: two chapters that meet every goal, and the same
// chapters with one figure moved so that exactly one goal of one level is missed.
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BalanceGoals.h"

namespace {

using app::BalanceGame;
using app::BalanceGoals;
using Row = app::BalanceReport::Row;

// Checks the goal judge against a hand-made report that meets every goal, then against copies of
// it that each miss exactly one. MeetingEveryGoal builds the rows, a case's change edits them in
// place through Human or Find, and JudgeRows feeds them to the judge and returns both the verdicts
// and the summary text. Verdicts come back in row order, so the first test can pick them by index.
// The baseline must meet all 45 goals, because every case in the second test counts on 44 being
// left.
constexpr int kGames = 100;

// Percentages go straight into the win and three-star counts, which holds only because kGames is
// 100: 96 percent is 96 games. With another number of games these two lines would need scaling.
Row Level(int chapter, int level, int winPercent, int threeStarPercent, float median) {
    Row r;
    r.chapter = chapter;
    r.chapterName = chapter == 0 ? "New York" : "Dakar";
    r.level = level;
    r.player = BalanceGame::Player::Human;
    r.games = r.ended = kGames;
    r.wins = winPercent;
    r.threeStars = threeStarPercent;
    r.medianSeconds = median;
    return r;
}

// Rows in the tool's order: per chapter its levels and record game, perfect player first.
std::vector<Row> MeetingEveryGoal() {
    // First index is the chapter, second the level. Wins and three-stars fall along each chapter
    // while medians rise, and Dakar starts harder than New York: 95 wins against 96, a median of
    // 55 seconds against 50.
    const int wins[2][4] = {{96, 90, 85, 75}, {95, 88, 80, 70}};
    const int stars[2][4] = {{95, 85, 80, 70}, {94, 80, 70, 60}};
    const float medians[2][4] = {{50, 60, 70, 80}, {55, 65, 75, 90}};
    std::vector<Row> rows;
    for (int c = 0; c < 2; ++c) {
        for (int l = 0; l < 4; ++l) {
            Row perfect = Level(c, l, 100, 100, 40);
            perfect.player = BalanceGame::Player::Perfect;
            perfect.timelyWins = kGames;
            rows.push_back(perfect);
        }
        for (int l = 0; l < 4; ++l)
            rows.push_back(Level(c, l, wins[c][l], stars[c][l], medians[c][l]));
        // A record row is told from a level row by its empty level, so the 0 passed here is
        // cleared on the next line. Its zero wins and stars break no goal, as record games are
        // judged on median, p90 and longest alone.
        Row record = Level(c, 0, 0, 0, 250);
        record.level.reset();
        record.p90Seconds = 400;
        record.longestSeconds = 700;
        rows.push_back(record);
    }
    return rows;
}

// Rows are added in the order given, and the tests rely on verdict i belonging to row i. The
// summary goes out through the reference so that a failing check can print it.
std::vector<BalanceGoals::Verdict> JudgeRows(const std::vector<Row>& rows, std::string& summary) {
    app::BalanceReport report;
    for (const Row& r : rows) report.Add(r);
    const auto verdicts = BalanceGoals::Judge(report);
    summary = BalanceGoals::Summary(report, verdicts);
    return verdicts;
}

// Returns a reference into the caller's vector, so an assignment to the result changes the row
// that is judged later. An empty level finds the chapter's record row, since two empty optionals
// compare equal. A key without a row throws, so a mistyped case fails instead of leaving the rows
// unchanged.
Row& Find(std::vector<Row>& rows, int chapter, std::optional<int> level, BalanceGame::Player p) {
    for (Row& r : rows) {
        if (r.chapter == chapter && r.level == level && r.player == p) return r;
    }
    throw std::logic_error("no such row");
}
Row& Human(std::vector<Row>& rows, int chapter, std::optional<int> level) {
    return Find(rows, chapter, level, BalanceGame::Player::Human);
}

TEST(BalanceGoals, TwoChaptersMeetEveryGoal) {
    std::string summary;
    const auto verdicts = JudgeRows(MeetingEveryGoal(), summary);
    EXPECT_TRUE(BalanceGoals::AllMet(verdicts)) << summary;
    // 45 adds up as 8 perfect rows with one goal each, 2 record rows with three, and 31 for the
    // human rows: three for New York's first level, which has nothing before it to be compared
    // with, and four for each of the other seven.
    EXPECT_EQ(summary, "goals: 45 met, 0 missed\n");
    // The first level of the second chapter is judged against the first chapter's start.
    EXPECT_EQ(verdicts[13].Note(), "met: time harder-start wins three-stars");
    // Each chapter takes nine rows: 0 to 3 perfect, 4 to 7 human, 8 the record game. Index 5 is
    // therefore New York's level 1, and 13 above is 9 + 4, Dakar's level 0.
    EXPECT_EQ(verdicts[5].Note(), "met: time rising wins three-stars");
    EXPECT_EQ(verdicts[0].Note(), "met: all-won");
    EXPECT_EQ(verdicts[8].Note(), "met: median p90 longest");
}

struct Miss {
    const char* name;
    // Runs on rows built afresh for each case, so no change carries over to the next one.
    std::function<void(std::vector<Row>&)> change;
    const char* missed;  // the one line the summary names
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of Miss. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const Miss& m, std::ostream* os) {
    *os << m.name;
}

class OneGoalMissed : public ::testing::TestWithParam<Miss> {};

TEST_P(OneGoalMissed, IsNamedAndEveryOtherGoalStillMet) {
    auto rows = MeetingEveryGoal();
    GetParam().change(rows);
    std::string summary;
    const auto verdicts = JudgeRows(rows, summary);
    EXPECT_FALSE(BalanceGoals::AllMet(verdicts));
    // The whole summary is compared, so a change that also upset a neighbouring level would add a
    // second line and fail here.
    EXPECT_EQ(summary, std::string(GetParam().missed) + "\ngoals: 44 met, 1 missed\n");
}

// Each figure lies just beyond a limit yet keeps its neighbours' goals met. A median of 62.9 after
// 60 is longer but still misses rising, so growth alone is not enough; 81 wins on the last level
// is too many although it stays below the 85 before it.
INSTANTIATE_TEST_SUITE_P(
    Figures, OneGoalMissed,
    ::testing::Values(
        Miss{"FirstLevelWinsTooRarely", [](auto& r) { Human(r, 0, 0).wins = 94; },
             "goals: New York 0 (human) missed wins"},
        Miss{"LastLevelTooEasy", [](auto& r) { Human(r, 0, 3).wins = 81; },
             "goals: New York 3 (human) missed wins"},
        Miss{"LastLevelTooHard", [](auto& r) { Human(r, 1, 3).wins = 64; },
             "goals: Dakar 3 (human) missed wins"},
        Miss{"MiddleLevelEasierThanTheFirst", [](auto& r) { Human(r, 0, 1).wins = 98; },
             "goals: New York 1 (human) missed wins"},
        Miss{"MiddleLevelMoreThreeStarsThanTheFirst",
             [](auto& r) { Human(r, 1, 2).threeStars = 95; },
             "goals: Dakar 2 (human) missed three-stars"},
        Miss{"LevelHardlyLongerThanTheOneBefore",
             [](auto& r) { Human(r, 0, 2).medianSeconds = 62.9f; },
             "goals: New York 2 (human) missed rising"},
        Miss{"FirstLevelTooShort", [](auto& r) { Human(r, 0, 0).medianSeconds = 44; },
             "goals: New York 0 (human) missed time"},
        Miss{"LastLevelTooLong", [](auto& r) { Human(r, 1, 3).medianSeconds = 181; },
             "goals: Dakar 3 (human) missed time"},
        Miss{"ChapterStartsNoLongerThanTheOneBefore",
             [](auto& r) { Human(r, 1, 0).medianSeconds = 52; },
             "goals: Dakar 0 (human) missed harder-start"},
        Miss{"ChapterStartsEasierThanTheOneBefore",
             [](auto& r) {
                 // Both figures move here, from 95 to 100 wins and from 94 to 99 three-stars, past
                 // New York's 96 and 95. The expected line still names one goal, since
                 // harder-start covers the comparison with the earlier chapter.
                 Human(r, 1, 0).wins = 100;
                 Human(r, 1, 0).threeStars = 99;
             },
             "goals: Dakar 0 (human) missed harder-start"},
        Miss{"PerfectPlayerLosesOnce",
             [](auto& r) { Find(r, 1, 2, BalanceGame::Player::Perfect).timelyWins = kGames - 1; },
             "goals: Dakar 2 (perfect) missed all-won"},
        Miss{"RecordGamesTooShort", [](auto& r) { Human(r, 0, std::nullopt).medianSeconds = 119; },
             "goals: New York record (human) missed median"},
        Miss{"RecordGamesLongTail", [](auto& r) { Human(r, 1, std::nullopt).p90Seconds = 541; },
             "goals: Dakar record (human) missed p90"},
        Miss{"RecordGameOverFifteenMinutes",
             [](auto& r) { Human(r, 0, std::nullopt).longestSeconds = 901; },
             "goals: New York record (human) missed longest"},
        Miss{"RecordGameThatNeverEnded",
             [](auto& r) { Human(r, 1, std::nullopt).ended = kGames - 1; },
             "goals: Dakar record (human) missed longest"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
