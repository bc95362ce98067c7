#pragma once

#include <cstdint>

// How a game ended, as the result arithmetic needs it.
struct FinishedGame {
    bool isWin = false;
    float points = 0;                // the game's points as they stand at the end
    float bookedPoints = 0;          // what an earlier loss of this game booked (after a continue)
    std::int32_t levelPoints = 0;    // the level's points target
    std::int32_t previousScore = 0;  // the level's best score before this game
};

// What a finished game earns: what its panel shows and what the booking stores.
struct GameOutcome {
    std::int32_t rating = 0;  // stars on a win, 0 on a loss
    float points = 0;         // the points floored: the game's points from now on
    float difference = 0;     // the points this end books (after a continue, those since it)
    float bookedPoints = 0;   // what counts as booked for this game once this end is
    std::int32_t coins = 0;
    std::int32_t experience = 0;
    std::int32_t score = 0;
    // Shown on the panel before the booking.
    std::int32_t shownCoins = 0;     // half of all the game's points
    std::int32_t roundedPoints = 0;  // the points to the nearest integer
    bool newRecord = false;          // the shown score is above the level's best score
    // A watched double-coins video (win panel) adds `videoCoins` and shows `videoCoinsText`.
    std::int32_t videoCoins = 0;
    std::int32_t videoCoinsText = 0;
};

// The level-selection screen. The booking of a finished game lives here; the street game
// calls it, so it sits in core below the street and the menus.
class ChooseLevelController {
public:
    // The arithmetic of a finished game, in one place: rating, coins, experience, score and
    // what is booked after a continue.
    static GameOutcome CalculateGameOutcome(const FinishedGame& game);
    // 3 stars at the points target, 2 from 90 % of it, 1 below.
    static std::int32_t LevelRating(std::int32_t gamePoints, std::int32_t levelPoints);

    // Books a finished level or record game: coins, experience and player level, and for a
    // level game the level's coins, experience, best rating and score and the next level.
    // The whole booking is one transaction of the store: a killed game keeps all of it or
    // none. A level game whose records the profile lacks books nothing (see CanBookLevel).
    static void SaveLevelProgress(bool isWin, int chapter, int level, int rating, int coins,
                                  int experience, int score);

    // Whether the profile holds every record a level game's booking changes: the level's
    // own and, for a win, the level or chapter it opens. When not, one line says so and the
    // caller books nothing, so that a booking never stops half way (the tutorial level,
    // chapter 0 level 8, has no record).
    static bool CanBookLevel(bool isWin, int chapter, int level);

private:
    struct OpenedLevel {
        int chapter;
        int level;
        bool nothing;  // past the last level of the last chapter: no level to open
    };
    // The level a win of this one opens.
    static OpenedLevel OpenedByWin(int chapter, int level);
};
