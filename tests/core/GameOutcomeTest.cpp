// The arithmetic of a finished game: stars, coins, experience, score, what the panel shows and
// what counts as booked after a continue.
#include <gtest/gtest.h>

#include "core/ChooseLevelController.h"

namespace {

// One row of the table: the text names the rule the row pins down and appears in the trace when a
// check fails.
struct Case {
    const char* what;
    // Points may be fractional, which separates the values taken from the raw points from those
    // taken after flooring.
    FinishedGame game;
    GameOutcome expected;
};

// clang-format off
// The finished game: win, points, points booked before, the points target, the best score.
const Case kCases[] = {
    {"a win books half the points to the even coin and all as experience",
     {true, 15, 0, 15, 0},   {.rating = 3, .points = 15, .difference = 15, .bookedPoints = 0,
      .coins = 8, .experience = 15, .score = 15, .shownCoins = 8, .roundedPoints = 15,
      .newRecord = true, .videoCoins = 8, .videoCoinsText = 15}},
    {"a loss books a quarter of the experience",
     {false, 15, 0, 100, 0}, {.rating = 0, .points = 15, .difference = 15, .bookedPoints = 15,
      .coins = 8, .experience = 3, .score = 15, .shownCoins = 8, .roundedPoints = 15,
      .newRecord = true, .videoCoins = 8, .videoCoinsText = 15}},
    {"five points give two coins",
     {false, 5, 0, 100, 0},  {.rating = 0, .points = 5, .difference = 5, .bookedPoints = 5,
      .coins = 2, .experience = 1, .score = 5, .shownCoins = 2, .roundedPoints = 5,
      .newRecord = true, .videoCoins = 2, .videoCoinsText = 5}},
    {"the points target gives three stars",
     {true, 100, 0, 100, 100}, {.rating = 3, .points = 100, .difference = 100, .bookedPoints = 0,
      .coins = 50, .experience = 100, .score = 100, .shownCoins = 50, .roundedPoints = 100,
      .newRecord = false, .videoCoins = 50, .videoCoinsText = 100}},
    {"ninety percent of it two",
     {true, 90, 0, 100, 0},  {.rating = 2, .points = 90, .difference = 90, .bookedPoints = 0,
      .coins = 45, .experience = 90, .score = 90, .shownCoins = 45, .roundedPoints = 90,
      .newRecord = true, .videoCoins = 45, .videoCoinsText = 90}},
    {"less one",
     {true, 89.9f, 0, 100, 0}, {.rating = 1, .points = 89, .difference = 89, .bookedPoints = 0,
      .coins = 44, .experience = 89, .score = 89, .shownCoins = 45, .roundedPoints = 90,
      .newRecord = true, .videoCoins = 44, .videoCoinsText = 89}},
    {"the panel shows the points before they are floored, the booking after",
     {true, 20.5f, 0, 25, 19}, {.rating = 1, .points = 20, .difference = 20, .bookedPoints = 0,
      .coins = 10, .experience = 20, .score = 20, .shownCoins = 10, .roundedPoints = 20,
      .newRecord = true, .videoCoins = 10, .videoCoinsText = 20}},
    {"a score that floors to the best is no record",
     {true, 20.5f, 0, 25, 20}, {.rating = 1, .points = 20, .difference = 20, .bookedPoints = 0,
      .coins = 10, .experience = 20, .score = 20, .shownCoins = 10, .roundedPoints = 20,
      .newRecord = false, .videoCoins = 10, .videoCoinsText = 20}},
    {"a lost game whose points floor to 0 is no record over a best of 0",
     {false, 0.6f, 0, 100, 0}, {.rating = 0, .points = 0, .difference = 0, .bookedPoints = 0,
      .coins = 0, .experience = 0, .score = 0, .shownCoins = 0, .roundedPoints = 1,
      .newRecord = false, .videoCoins = 0, .videoCoinsText = 0}},
    {"a lost game of 2.4 points is no record over a best of 2",
     {false, 2.4f, 0, 100, 2}, {.rating = 0, .points = 2, .difference = 2, .bookedPoints = 2,
      .coins = 1, .experience = 0, .score = 2, .shownCoins = 1, .roundedPoints = 2,
      .newRecord = false, .videoCoins = 1, .videoCoinsText = 2}},
    {"a loss after a continue books only the points since and counts them as booked",
     {false, 55.7f, 40, 100, 0}, {.rating = 0, .points = 55, .difference = 15,
      .bookedPoints = 55, .coins = 8, .experience = 3, .score = 55, .shownCoins = 28,
      .roundedPoints = 56, .newRecord = true, .videoCoins = 28, .videoCoinsText = 55}},
    {"a win after a continue books the points since, the score is the whole game's",
     {true, 60, 40, 60, 70}, {.rating = 3, .points = 60, .difference = 20, .bookedPoints = 40,
      .coins = 10, .experience = 20, .score = 60, .shownCoins = 30, .roundedPoints = 60,
      .newRecord = false, .videoCoins = 30, .videoCoinsText = 60}},
};
// clang-format on

TEST(GameOutcome, OneTableOfFinishedGames) {
    // Each row is calculated on its own from its input, so rows can be added or reordered freely.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const GameOutcome got = ChooseLevelController::CalculateGameOutcome(c.game);
        const GameOutcome& want = c.expected;
        // A win earns 3 stars at the target, 2 from 90 percent and 1 below that: 89.9 of 100 gives
        // 1. A loss gives 0.
        EXPECT_EQ(got.rating, want.rating);
        EXPECT_EQ(got.points, want.points);
        // Floored points less those booked before a continue: 55.7 floors to 55, and 55 - 40 = 15.
        EXPECT_EQ(got.difference, want.difference);
        // A loss moves the mark up to the floored points, so a continue does not book them twice;
        // a win leaves the earlier mark, 40 in the last row.
        EXPECT_EQ(got.bookedPoints, want.bookedPoints);
        // Half the difference, with ties going to the even number: 15 gives 7.5 and so 8, 5 gives
        // 2.5 and so 2.
        EXPECT_EQ(got.coins, want.coins);
        // A win books the whole difference, a loss a quarter rounded down: 15 / 4 = 3.75 becomes
        // 3.
        EXPECT_EQ(got.experience, want.experience);
        // Covers the whole game, so points booked before a continue are not taken off.
        EXPECT_EQ(got.score, want.score);
        // Half of the raw points, including those booked earlier: 89.9 gives 44.95 and shows 45,
        // though 44 are booked.
        EXPECT_EQ(got.shownCoins, want.shownCoins);
        // Rounds the raw points, again with ties to even: 20.5 shows 20 and 55.7 shows 56.
        EXPECT_EQ(got.roundedPoints, want.roundedPoints);
        // The floored score must be strictly above the best: 20.5 beats 19 but not 20.
        EXPECT_EQ(got.newRecord, want.newRecord);
        // Half of the whole game's floored points, not of the difference: 55 gives 27.5 and so 28,
        // where the booking gives 8.
        EXPECT_EQ(got.videoCoins, want.videoCoins);
        EXPECT_EQ(got.videoCoinsText, want.videoCoinsText);
    }
}

}  // namespace
