/*
 * Applies purchases, rewards and finished games to the profile through Profile, GameManager and
 * ChooseLevelController. Each operation that writes holds a local store transaction until it
 * returns, so its writes belong together. Purchases, daily rewards and videos change the coins
 * through PayCoins, which leaves the clamping to AddCoins; a finished game's coins go to
 * SaveLevelProgress instead.
 */
#include "core/Progress.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/StoreTransaction.h"

namespace {

prefs::StoreTransaction OneTransaction() {
    return prefs::StoreTransaction(prefs::Preferences::Store());
}

bool Within(int entry, std::size_t size) {
    return entry >= 0 && static_cast<std::size_t>(entry) < size;
}

// Unlocks the purchase's entry; false when the profile has no such entry.
bool UnlockEntry(const Progress::Purchase& p) {
    switch (p.shelf) {
        case Progress::Shelf::Outfit: {
            // The outfit is marked on a local record; without SetCharacter below, the unlock would
            // be lost.
            Profile::Character record =
                GameManager::GetCharacter(GameManager::GetSelectedCharacter());
            if (!Within(p.entry, record.outfits.size())) return false;
            record.outfits[static_cast<std::size_t>(p.entry)].unlocked = true;
            GameManager::SetCharacter(record);
            return true;
        }
        case Progress::Shelf::FartEffect:
            // The entry is both an index checked against the profile's list and the numeric value
            // of the effect's type, so the two numberings have to agree.
            if (!Within(p.entry, GameManager::GetFartEffects().size())) return false;
            GameManager::SetFartEffect({static_cast<Profile::FartType>(p.entry), true});
            return true;
        case Progress::Shelf::StealthFartEffect:
            if (!Within(p.entry, GameManager::GetStealthFartEffects().size())) return false;
            GameManager::SetStealthFartEffect(
                {static_cast<Profile::StealthFartType>(p.entry), true});
            return true;
        case Progress::Shelf::SpecialItem:
            if (!Within(p.entry, GameManager::GetSpecialItems().size())) return false;
            GameManager::SetSpecialItem({static_cast<Profile::SpecialItemType>(p.entry), true});
            return true;
    }
    return false;
}

void PayCoins(std::int64_t amount) {
    GameManager::SetPlayerCoins(Progress::AddCoins(GameManager::PlayerCoins(), amount));
}

}  // namespace

std::int32_t Progress::AddCoins(std::int32_t total, std::int64_t amount) {
    // Widening first keeps the sum exact for 32-bit amounts: 2147483000 plus 1000 gives
    // 2147484000, clamped to 2147483647, and 30 minus 50 gives -20, clamped to 0.
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void Progress::ClaimDailyReward(std::int32_t coins, std::string stamp) {
    const auto claim = OneTransaction();
    Profile::SetDailyRewardsTimer(std::move(stamp));
    Profile::SetDailyRewardCurrentDay(Profile::DailyRewardCurrentDay() + 1);
    PayCoins(coins);
}

bool Progress::Buy(const Purchase& purchase) {
    // A negative price is refused because PayCoins gets the price negated and would add coins. A
    // price equal to the balance passes and leaves 0.
    if (purchase.price < 0 || GameManager::PlayerCoins() < purchase.price) return false;
    const auto buy = OneTransaction();
    // UnlockEntry checks the entry before its first write, so nothing has changed when this
    // returns.
    if (!UnlockEntry(purchase)) return false;
    PayCoins(-static_cast<std::int64_t>(purchase.price));
    return true;
}

void Progress::GrantVideoCoins(const Video& video) {
    const auto grant = OneTransaction();
    PayCoins(video.coins);
    switch (video.place) {
        case VideoPlace::GameStore: {
            auto limits = Profile::GamestoreLimitsPerDay();
            // A button outside the list ends the case with the coins paid but no count or window
            // changed.
            if (video.storeButton < 0 ||
                static_cast<std::size_t>(video.storeButton) >= limits.size())
                break;
            auto& left = limits[static_cast<std::size_t>(video.storeButton)];
            left = std::max(0, left - 1);
            if (video.newWindow) Profile::SetGameStoreRewardButtonTimer(*video.newWindow);
            Profile::SetGamestoreLimitsPerDay(limits);
            break;
        }
        case VideoPlace::CharacterScreen:
            if (video.newWindow) Profile::SetCustomScreenRewardButtonTimer(*video.newWindow);
            Profile::SetCustomScreenLimitsPerDay(
                std::max(0, Profile::CustomScreenLimitsPerDay() - 1));
            break;
        case VideoPlace::WinPanel:
            break;
    }
}

void Progress::BookGame(bool win, int chapter, int level, const GameOutcome& outcome,
                        const std::vector<profile::Task>* tasks) {
    // The check comes before SetLevelTasks, so that no task record is written for a level that
    // cannot be booked. Without a task list it is skipped.
    if (tasks && !ChooseLevelController::CanBookLevel(win, chapter, level)) return;
    const auto booking = OneTransaction();
    if (tasks) GameManager::SetLevelTasks(chapter, level, *tasks);
    ChooseLevelController::SaveLevelProgress(win, chapter, level, outcome.rating, outcome.coins,
                                             outcome.experience, outcome.score);
}
