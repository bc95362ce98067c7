/*
 * Books finished games through SaveLevelProgress and reads back what the profile then holds. The
 * first test runs a table of cases, each preparing a profile, booking one game and checking it
 * after a relaunch, so that only stored values count. The second gives bookings that lack a record
 * they need and expects an unchanged profile and a single log line. The third shows that the very
 * last level needs no following record. Each table case starts on an emptied store, because store
 * and statics outlive a case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"

namespace {

class ChooseLevelControllerTest : public CoreFreshLaunch {
protected:
    void SetUp() override {
        CoreFreshLaunch::SetUp();
        GameManager::GetChapters();
        GameManager::SetGameType(GameType::Levels);
    }
    // Chapter and level are indices from 0; the score comes last, after coins and experience.
    static void Book(bool isWin, int chapter, int level, int rating, int coins, int experience,
                     int score) {
        ChooseLevelController::SaveLevelProgress(isWin, chapter, level, rating, coins, experience,
                                                 score);
    }
};

// One table row: the three functions run in this order, with a relaunch between book and check.
struct Booking {
    const char* what;
    std::function<void()> before;
    std::function<void()> book;
    std::function<void()> check;
};

TEST_F(ChooseLevelControllerTest, BookingWinsAndLossesInLevelAndRecordGames) {
    const std::vector<Booking> cases{
        {"a win opens the next level with rating 0",
         [] { GameManager::SetLevelUnlocked(1, 3, true); },
         [] { Book(true, 1, 3, 2, 40, 60, 500); },
         [] {
             EXPECT_TRUE(GameManager::IsLevelUnlocked(1, 4));
             EXPECT_EQ(GameManager::GetLevelRating(1, 4), 0);
             EXPECT_EQ(GameManager::GetLevelRating(1, 3), 2);
             EXPECT_EQ(GameManager::GetLevelScore(1, 3), 500);
             EXPECT_EQ(GameManager::GetLevelCoins(1, 3), 40);
             EXPECT_EQ(GameManager::GetLevelExperience(1, 3), 60);
         }},
        {"the last level of chapter 1 opens chapter 2 and its first level", [] {},
         [] { Book(true, 1, 7, 3, 10, 10, 10); },
         [] {
             // Level 7 is the last of eight, so the win carries over to level 0 of the next
             // chapter and no further: level 1 there stays shut.
             EXPECT_TRUE(GameManager::GetUnLockedChapter(2));
             EXPECT_TRUE(GameManager::IsLevelUnlocked(2, 0));
             EXPECT_EQ(GameManager::GetLevelRating(2, 0), 0);
             EXPECT_FALSE(GameManager::IsLevelUnlocked(2, 1));
         }},
        {"the last level of the last chapter opens nothing", [] {},
         [] { Book(true, 4, 7, 3, 10, 10, 10); },
         [] {
             // The win is booked in a chapter that was never unlocked, so the index of the
             // unlocked chapter stays at 0 while the level's own rating is kept.
             EXPECT_EQ(GameManager::UnlockedChapterIndex(), 0);
             EXPECT_EQ(GameManager::GetLevelRating(4, 7), 3);
         }},
        {"a lower rating and score keep the best, an equal rating stays",
         [] { Book(true, 0, 2, 3, 5, 5, 800); }, [] { Book(true, 0, 2, 2, 7, 9, 600); },
         [] {
             // Rating and score keep the higher value, 3 over 2 and 800 over 600.
             EXPECT_EQ(GameManager::GetLevelRating(0, 2), 3);
             EXPECT_EQ(GameManager::GetLevelScore(0, 2), 800);
             EXPECT_EQ(GameManager::GetLevelCoins(0, 2), 7);  // the last game's, not the best
             EXPECT_EQ(GameManager::GetLevelExperience(0, 2), 9);
         }},
        {"a loss books the totals and the level's last game only",
         [] { Book(true, 0, 1, 2, 5, 5, 300); }, [] { Book(false, 0, 1, 0, 3, 4, 900); },
         [] {
             // Totals add up over both games, 5 + 3 coins and 5 + 4 experience. The lost game's
             // score of 900 is above 300 and still does not replace it.
             EXPECT_EQ(GameManager::PlayerCoins(), 8);
             EXPECT_EQ(GameManager::PlayerExperience(), 9);
             EXPECT_EQ(GameManager::GetLevelCoins(0, 1), 3);
             EXPECT_EQ(GameManager::GetLevelExperience(0, 1), 4);
             EXPECT_EQ(GameManager::GetLevelRating(0, 1), 2);
             EXPECT_EQ(GameManager::GetLevelScore(0, 1), 300);
         }},
        {"a record game books only the totals and the player level",
         [] { GameManager::SetGameType(GameType::Record); },
         [] { Book(true, 0, 0, 0, 25, 200, 1000); },
         [] {
             // The 200 experience points pass the 150 needed for player level 2, while the level's
             // own record stays at zero.
             EXPECT_EQ(GameManager::PlayerCoins(), 25);
             EXPECT_EQ(GameManager::PlayerLevel(), 2);
             EXPECT_EQ(GameManager::GetLevelCoins(0, 0), 0);
             EXPECT_EQ(GameManager::GetLevelScore(0, 0), 0);
             EXPECT_FALSE(GameManager::IsLevelUnlocked(0, 1));
         }},
        {"experience from 149 to 150 stores player level 2",
         [] { GameManager::SetPlayerExperience(149); }, [] { Book(false, 0, 0, 0, 0, 1, 0); },
         [] { EXPECT_EQ(GameManager::PlayerLevel(), 2); }},
        {"coins near the limit stop at it instead of wrapping to nothing",
         [] { GameManager::SetPlayerCoins(INT_MAX - 5); }, [] { Book(false, 0, 0, 0, 10, 0, 0); },
         [] { EXPECT_EQ(GameManager::PlayerCoins(), INT_MAX); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both calls are needed: the first empties the store, the second drops the records still
        // held in memory from the case before.
        prefs::Preferences::ResetToMemory();
        Relaunch();
        GameManager::GetChapters();
        GameManager::SetGameType(GameType::Levels);
        // Runs after the game type is set, so that the record case can replace it.
        c.before();
        c.book();
        Relaunch();  // everything booked is in the store
        c.check();
    }
}

// A booking that cannot be completed changes nothing at all and says so in one line;
// before, the totals were booked and then an index error stopped the rest.
TEST_F(ChooseLevelControllerTest, ABookingTheProfileHasNoRecordForChangesNothing) {
    // The last field is the piece of text that the log line must contain to name the absent
    // record.
    const struct {
        const char* what;
        std::function<void()> before;
        bool isWin;
        int chapter;
        int level;
        const char* missing;
    } cases[] = {
        {"a chapter outside the profile", [] {}, true, 7, 0, "level 0 of chapter 7"},
        {"a win of the tutorial level", [] {}, true, 0, 8, "level 8 of chapter 0"},
        {"a loss of the tutorial level", [] {}, false, 0, 8, "level 8 of chapter 0"},
        {"a win whose next chapter is missing",
         [] { Profile::SetChapters({Profile::GetChapter(0)}); }, true, 0, 7,
         "level 0 of chapter 1, which this win opens"},
        {"a win whose next level is missing",
         [] {
             auto chapter = Profile::GetChapter(2);
             // Levels 0 to 2 remain, so the record of the level won exists and only the one it
             // would open is absent.
             chapter.levels.resize(3);
             Profile::SetChapter(2, chapter);
         },
         true, 2, 2, "level 3 of chapter 2, which this win opens"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs::Preferences::ResetToMemory();
        Relaunch();
        GameManager::GetChapters();
        GameManager::SetGameType(GameType::Levels);
        c.before();
        // Taken after the preparation, which may itself change the profile, so that the comparison
        // covers the booking alone.
        const std::string before = Store().GetString("MainData", "");
        engine::Log::ClearCapture();

        // The 150 experience points would also raise the player level, so a partial booking would
        // have several values to betray it.
        EXPECT_NO_THROW(Book(c.isWin, c.chapter, c.level, 3, 10, 150, 10));

        EXPECT_EQ(Store().GetString("MainData", ""), before);
        // Reads through the game's own getter, as the stored text alone would not show a change
        // kept only in memory.
        EXPECT_EQ(GameManager::PlayerCoins(), 0);
        ASSERT_EQ(engine::Log::Captured().size(), 1u);
        EXPECT_NE(engine::Log::Captured()[0].text.find(c.missing), std::string::npos)
            << engine::Log::Captured()[0].text;
    }
}

// Chapter 4, level 7 ends the shipped five chapters of eight levels, so the check for a following
// record must not refuse it.
TEST_F(ChooseLevelControllerTest, TheLastLevelOfTheLastChapterNeedsNoNextRecord) {
    engine::Log::ClearCapture();
    Book(true, 4, 7, 3, 10, 150, 10);
    EXPECT_EQ(GameManager::PlayerCoins(), 10);
    EXPECT_EQ(GameManager::GetLevelRating(4, 7), 3);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
