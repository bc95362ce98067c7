// A game killed while it books a win keeps all of the booking or none of it. Before, each
// setter was a write of its own, and a kill between two of them kept the coins without the
// experience.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/ChooseLevelController.h"
#include "core/CoreFreshLaunch.h"
#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 40;
constexpr int kMaxBookings = 1000000;

// Books wins until killed, each worth one coin and one experience and replacing the level's
// task record, reporting after each booking.
void BookUntilKilled(const std::filesystem::path& file,
                     const testsupport::KilledChild::Report& report) {
    engine::Log::SetEcho(false);
    LaunchOnFile(file);
    GameManager::SetGameType(GameType::Levels);
    for (int i = 0; i < kMaxBookings; ++i) {
        const int won = GameManager::PlayerCoins() + 1;
        ChooseLevelController::SaveLevelProgress(true, 0, 0, 3, 1, 1, won);
        report(i);
    }
}

class BookingKillTest : public CoreFreshLaunch {};

TEST_F(BookingKillTest, AKillInsideABookingKeepsAllOfItOrNothing) {
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    std::mt19937 random(13);
    int lastCoins = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        // Lands somewhere inside one of the next bookings.
        const int reports = std::uniform_int_distribution<int>(1, 30)(random);
        const auto child = testsupport::KilledChild::Run(
            [&file](const auto& report) { BookUntilKilled(file, report); }, reports);
        ASSERT_TRUE(child.killed) << "exit code " << child.exitCode;

        LaunchOnFile(file);
        const auto main = nlohmann::json::parse(
            prefs::Preferences::Store().GetString(Profile::MainDataKey, "{}"));
        const int coins = main.value("coins", 0);
        ASSERT_EQ(main.value("experience", 0), coins) << "a part of a booking was kept";
        ASSERT_EQ(GameManager::GetLevelScore(0, 0), coins) << "a part of a booking was kept";
        ASSERT_GE(coins, lastCoins + reports) << "a finished booking was lost";
        lastCoins = coins;
        prefs::Preferences::ResetToMemory();
    }
}

}  // namespace
