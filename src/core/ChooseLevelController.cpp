#include "core/ChooseLevelController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"
#include "core/RoundHalfEven.h"

namespace {
// A total near the 32-bit limit must not wrap round to a negative value, which the
// profile would then store as 0.
int AddCapped(int total, int amount) {
    const auto sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

std::int32_t ChooseLevelController::LevelRating(std::int32_t gamePoints, std::int32_t levelPoints) {
    if (gamePoints >= levelPoints) return 3;
    if (0.9f * static_cast<float>(levelPoints) <= static_cast<float>(gamePoints)) return 2;
    return 1;
}

GameOutcome ChooseLevelController::CalculateGameOutcome(const FinishedGame& game) {
    GameOutcome outcome;
    // The panel comes up before the points are floored, and shows them as they stand.
    outcome.shownCoins = RoundHalfEven(game.points * 0.5f);
    outcome.roundedPoints = RoundHalfEven(game.points);
    outcome.newRecord = game.points > static_cast<float>(game.previousScore);
    if (game.isWin) {
        outcome.rating = LevelRating(static_cast<std::int32_t>(game.points), game.levelPoints);
    }

    outcome.points = std::floor(game.points);
    outcome.difference = outcome.points - game.bookedPoints;
    outcome.coins = RoundHalfEven(outcome.difference * 0.5f);
    const auto difference = static_cast<std::int32_t>(outcome.difference);
    // A loss earns a quarter of the experience of a win.
    outcome.experience = game.isWin ? difference : difference / 4;
    outcome.score = static_cast<std::int32_t>(outcome.points);
    // A loss books its points, so a continued game books only what it adds after.
    outcome.bookedPoints = game.isWin ? game.bookedPoints : outcome.points;

    outcome.videoCoins = RoundHalfEven(outcome.points * 0.5f);
    outcome.videoCoinsText = RoundHalfEven(outcome.points);
    return outcome;
}

void ChooseLevelController::SaveLevelProgress(bool isWin, int chapter, int level, int rating,
                                              int coins, int experience, int score) {
    GameManager::SetPlayerCoins(AddCapped(GameManager::PlayerCoins(), coins));
    GameManager::SetPlayerExperience(AddCapped(GameManager::PlayerExperience(), experience));
    GameManager::SetPlayerLevel(GameManager::GetPlayerLevel());
    if (GameManager::GameType() == GameType::Record) return;

    // The level keeps what its last game earned, won or lost.
    GameManager::SetLevelCoins(chapter, level, coins);
    GameManager::SetLevelExperience(chapter, level, experience);
    if (!isWin) return;

    if (rating >= GameManager::GetLevelRating(chapter, level))
        GameManager::SetLevelRating(chapter, level, rating);
    if (score >= GameManager::GetLevelScore(chapter, level))
        GameManager::SetLevelScore(chapter, level, score);

    if (chapter > 3 || level < 7) {
        GameManager::SetLevelUnlocked(chapter, level + 1, true);
    } else {
        // The last level of chapters 0 to 3 opens the next chapter.
        GameManager::SetUnlockedChapter(chapter + 1, true);
        GameManager::SetLevelUnlocked(chapter + 1, 0, true);
    }
}
