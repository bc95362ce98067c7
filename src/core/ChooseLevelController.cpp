#include "core/ChooseLevelController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"

namespace {
// A total near the 32-bit limit must not wrap round to a negative value, which the
// profile would then store as 0.
int AddCapped(int total, int amount) {
    const auto sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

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
