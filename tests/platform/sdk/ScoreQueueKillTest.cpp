// A game killed while it queues a finished game for the shared leaderboard, or takes an
// answered one out, keeps every game it had queued, each whole: the entry and the queue's
// bounds change in one transaction of the profile file.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/sdk/ScoreQueue.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 8;

// A replay-sized text that tells which game it was.
std::string GameText(long long number) {
    return "gassy-replay 1\ngame " + std::to_string(number) + "\n" + std::string(20000, 'x');
}

TEST(ScoreQueueKill, AKilledGameKeepsEveryQueuedGameWhole) {
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    std::mt19937 random(25);
    long long added = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const int reports = std::uniform_int_distribution<int>(2, 12)(random);
        const auto child = testsupport::KilledChild::Run(
            [&file](const auto& report) {
                engine::Log::SetEcho(false);
                prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file));
                sdk::ScoreQueue queue(prefs::Preferences::Store());
                for (int step = 0;; ++step) {
                    const long long next =
                        prefs::Preferences::Store().GetInt(sdk::ScoreQueue::kNextKey, 0);
                    queue.Add(GameText(next));
                    // Every third game is answered and leaves, as sending goes on.
                    if (step % 3 == 2) queue.Remove(queue.Oldest()->number);
                    report(step);
                }
            },
            reports);
        ASSERT_TRUE(child.killed) << "the child stopped by itself, exit code " << child.exitCode;

        prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file));
        auto& store = prefs::Preferences::Store();
        const long long first = store.GetInt(sdk::ScoreQueue::kFirstKey, 0);
        const long long next = store.GetInt(sdk::ScoreQueue::kNextKey, 0);
        EXPECT_GE(next - added, static_cast<long long>(child.reported.size()))
            << "a game queued before the kill was lost";
        for (long long n = first; n < next; ++n)
            EXPECT_EQ(store.GetString(sdk::ScoreQueue::EntryKey(n), ""), GameText(n)) << n;
        EXPECT_FALSE(store.HasKey(sdk::ScoreQueue::EntryKey(next))) << "an entry past the end";
        EXPECT_EQ(sdk::ScoreQueue(store).Size(), next - first);
        added = next;
        prefs::Preferences::ResetToMemory();
    }
}

}  // namespace
