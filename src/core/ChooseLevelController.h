#pragma once

// The level-selection screen. Only the booking of a finished game lives here for now; the
// street game calls it, so it sits in core below the street and the menus.
class ChooseLevelController {
public:
    // Books a finished level or record game: coins, experience and player level, and for a
    // level game the level's coins, experience, best rating and score and the next level.
    static void SaveLevelProgress(bool isWin, int chapter, int level, int rating, int coins,
                                  int experience, int score);
};
