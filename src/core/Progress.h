#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/Profile.h"

// Every change of the player's progress that touches more than one value, each as one named
// operation run in one store transaction: a game killed in the middle keeps all of it or
// none of it. The screens call these and write no progress of their own. All coin sums go
// through AddCoins.
class Progress {
public:
    // `total` plus `amount` (negative to spend), kept between 0 and the 32-bit limit: a total
    // near the limit never wraps round to a negative value, which the profile stores as 0.
    static std::int32_t AddCoins(std::int32_t total, std::int64_t amount);

    // The daily reward of the current day: its coins are paid, the next day comes up and the
    // daily window starts at `stamp`.
    static void ClaimDailyReward(std::int32_t coins, std::string stamp);

    enum class Shelf { Outfit, FartEffect, StealthFartEffect, SpecialItem };
    struct Purchase {
        Shelf shelf = Shelf::Outfit;
        int entry = 0;  // the outfit of the selected character, or the effect or item
        std::int32_t price = 0;
    };
    // Pays the price and unlocks the entry. False, and nothing changes, when the coins do not
    // reach the price or the profile has no such entry.
    static bool Buy(const Purchase& purchase);

    // Where a coin video was watched: the store's and the character screen's videos count
    // against the day's videos; the win panel's doubles a game's coins.
    enum class VideoPlace { GameStore, CharacterScreen, WinPanel };
    struct Video {
        VideoPlace place = VideoPlace::WinPanel;
        std::int32_t coins = 0;
        int storeButton = 0;  // the store's button whose count goes down
        // The first video after a window ended starts the next window at this stamp.
        std::optional<std::string> newWindow;
    };
    // Pays a finished video's coins and uses one of the day's videos (never below 0).
    static void GrantVideoCoins(const Video& video);

    // Books a finished game: a win's task records (when given) and the rest of its result
    // (ChooseLevelController::SaveLevelProgress). A level the profile has no record of books
    // nothing.
    static void BookGame(bool win, int chapter, int level, const GameOutcome& outcome,
                         const std::vector<profile::Task>* tasks);
};
