#include "core/ChooseLevelController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/ContentLimits.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/RoundHalfEven.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/StoreTransaction.h"

namespace {
// Experience near the 32-bit limit must not wrap round to a negative value, which the
// profile would then store as 0 (coins: Progress::AddCoins).
int AddCapped(int total, int amount) {
    const auto sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
bool HasLevel(const std::vector<Profile::Chapter>& chapters, int chapter, int level) {
    return chapter >= 0 && static_cast<std::size_t>(chapter) < chapters.size() && level >= 0 &&
           static_cast<std::size_t>(level) <
               chapters[static_cast<std::size_t>(chapter)].levels.size();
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
    // The panel shows the floored score; a record it announces must be one it shows (0.6
    // points over a best of 0 read "0" and are no record).
    outcome.newRecord = outcome.score > game.previousScore;
    // A loss books its points, so a continued game books only what it adds after.
    outcome.bookedPoints = game.isWin ? game.bookedPoints : outcome.points;

    outcome.videoCoins = RoundHalfEven(outcome.points * 0.5f);
    outcome.videoCoinsText = RoundHalfEven(outcome.points);
    return outcome;
}

ChooseLevelController::OpenedLevel ChooseLevelController::OpenedByWin(int chapter, int level) {
    // The last level of every chapter but the last opens the next chapter.
    if (chapter < ContentLimits::LastChapter() && level >= ContentLimits::LastLevel())
        return {chapter + 1, 0, false};
    // After the last level of the last chapter comes none; the facade ignores that index.
    return {chapter, level + 1, ContentLimits::IsLastLevel(chapter, level)};
}

bool ChooseLevelController::CanBookLevel(bool isWin, int chapter, int level) {
    const auto chapters = Profile::Chapters();
    std::string missing;
    if (!HasLevel(chapters, chapter, level)) {
        missing = "level " + std::to_string(level) + " of chapter " + std::to_string(chapter);
    } else if (isWin) {
        const OpenedLevel next = OpenedByWin(chapter, level);
        if (!next.nothing && !HasLevel(chapters, next.chapter, next.level))
            missing = "level " + std::to_string(next.level) + " of chapter " +
                      std::to_string(next.chapter) + ", which this win opens";
    }
    if (missing.empty()) return true;
    engine::Log::Warning("Booking: the profile has no record of " + missing +
                         "; nothing of this game is booked");
    return false;
}

void ChooseLevelController::SaveLevelProgress(bool isWin, int chapter, int level, int rating,
                                              int coins, int experience, int score) {
    if (GameManager::GameType() != GameType::Record && !CanBookLevel(isWin, chapter, level)) return;
    const prefs::StoreTransaction booking(prefs::Preferences::Store());
    GameManager::SetPlayerCoins(Progress::AddCoins(GameManager::PlayerCoins(), coins));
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

    const OpenedLevel next = OpenedByWin(chapter, level);
    if (next.chapter != chapter) GameManager::SetUnlockedChapter(next.chapter, true);
    GameManager::SetLevelUnlocked(next.chapter, next.level, true);
}
