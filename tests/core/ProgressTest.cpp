/*
 * Checks how Progress adds coins, sells shop entries and pays for videos. The coin sum is a plain
 * function fed from a table; the other tests run on a launched profile, call an action and read
 * the coins, entries, limits and stamps back through GameManager and Profile. Steps inside a test
 * build on the balance left by the step before.
 */
#include "core/Progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(ProgressCoins, EverySumStaysBetweenZeroAndTheLimit) {
    const struct {
        std::int32_t total;
        // Wider than the 32-bit total and sum, so the table can hold a debt such as min() / 2,
        // which must still end at 0 and not below.
        std::int64_t amount;
        std::int32_t sum;
    } cases[] = {
        {100, 25, 125},     {kMax - 10, 100, kMax},  // would wrap round to a negative total
        {kMax, kMax, kMax}, {40, -40, 0},
        {40, -41, 0},       {0, std::numeric_limits<std::int64_t>::min() / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " + " + std::to_string(c.amount));
        EXPECT_EQ(Progress::AddCoins(c.total, c.amount), c.sum);
    }
}

class ProgressTest : public CoreFreshLaunch {
protected:
    void SetUp() override {
        CoreFreshLaunch::SetUp();
        Profile::CheckData();
    }
};

TEST_F(ProgressTest, APurchaseTheCoinsDoNotReachOrOfNoEntryChangesNothing) {
    GameManager::SetPlayerCoins(50);
    const auto effects = GameManager::GetFartEffects();
    const struct {
        const char* what;
        Progress::Purchase purchase;
    } refused[] = {
        {"too dear", {Progress::Shelf::FartEffect, 1, 51}},
        {"no such effect", {Progress::Shelf::FartEffect, static_cast<int>(effects.size()), 10}},
        {"no such outfit", {Progress::Shelf::Outfit, -1, 10}},
        {"a negative price", {Progress::Shelf::SpecialItem, 1, -10}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Progress::Buy(c.purchase));
        EXPECT_EQ(GameManager::PlayerCoins(), 50);
        EXPECT_EQ(GameManager::GetFartEffects(), effects);
    }
    // Effect 1 has to start locked, or the purchase below would prove nothing. Its price equals
    // the balance, so 50 - 50 leaves 0: having just enough is enough.
    ASSERT_FALSE(effects[1].unlocked);
    EXPECT_TRUE(Progress::Buy({Progress::Shelf::FartEffect, 1, 50}));
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
    EXPECT_TRUE(GameManager::GetFartEffects()[1].unlocked);
}

TEST_F(ProgressTest, AVideoUsesOneOfTheDaysVideosAndNeverGoesBelowNone) {
    // One video is left and two are granted: the limit goes 1, 0, 0 while both still pay, 2 x 100
    // = 200 coins.
    Profile::SetCustomScreenLimitsPerDay(1);
    for (int i = 0; i < 2; ++i)
        Progress::GrantVideoCoins({Progress::VideoPlace::CharacterScreen, 100, 0, {}});
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 0);
    EXPECT_EQ(GameManager::PlayerCoins(), 200);

    const std::string before = Profile::GameStoreRewardButtonTimer();
    Progress::GrantVideoCoins({Progress::VideoPlace::WinPanel, 30, 0, "01.02.2026 10:00:00"});
    EXPECT_EQ(GameManager::PlayerCoins(), 230);
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), before) << "a win panel video has no window";

    // Taken before the grant, so comparing the whole list shows that entry 4 alone went down by
    // one.
    auto limits = Profile::GamestoreLimitsPerDay();
    Progress::GrantVideoCoins({Progress::VideoPlace::GameStore, 100, 4, "01.02.2026 10:00:00"});
    limits[4] -= 1;
    EXPECT_EQ(Profile::GamestoreLimitsPerDay(), limits);
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "01.02.2026 10:00:00");
}

}  // namespace
