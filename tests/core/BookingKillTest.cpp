// A game killed while it books a win keeps all of the booking or none of it. Before, each
// setter was a write of its own, and a kill between two of them kept the coins without the
// experience.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 40;
constexpr int kMaxBookings = 1000000;

void LaunchOn(const std::filesystem::path& file) {
    prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file));
    GameLaunch::Reset();
    Profile::CheckData();
    GameManager::GetChapters();
}

// Books wins until killed, each worth one coin and one experience and replacing the level's
// task record, telling the parent after each booking. Never returns.
[[noreturn]] void BookUntilKilled(const std::filesystem::path& file, int reportFd) {
    engine::Log::SetEcho(false);
    LaunchOn(file);
    GameManager::SetGameType(GameType::Levels);
    for (int i = 0; i < kMaxBookings; ++i) {
        const int won = GameManager::PlayerCoins() + 1;
        ChooseLevelController::SaveLevelProgress(true, 0, 0, 3, 1, 1, won);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(4);
}

class BookingKillTest : public CoreFreshLaunch {};

TEST_F(BookingKillTest, AKillInsideABookingKeepsAllOfItOrNothing) {
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    std::mt19937 random(13);
    int lastCoins = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            BookUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        // Lands somewhere inside one of the next bookings.
        const int reports = std::uniform_int_distribution<int>(1, 30)(random);
        int i = 0;
        for (int n = 0; n < reports && read(fds[0], &i, sizeof i) == sizeof i; ++n) {
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);

        LaunchOn(file);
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
