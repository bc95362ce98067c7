// Stored numbers that index something or drive a rule, damaged to a value outside their
// range: each is brought to the nearest value in it when read, with one warning line, and
// everything else of the record is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"

namespace {

// One damaged record and what must be left of it after reading.
struct OutOfRange {
    const char* what;
    const char* key;
    std::string stored;
    // Shows the value as repaired in the record, which can differ from what a getter returns: a
    // level of -2 is repaired to 0, yet PlayerLevel() answers 1.
    const char* named;  // as the warning line names the member and its repair
    // Runs twice per case, after the repair and after a relaunch, so it must hold both times.
    std::function<void()> check;
};

// Puts the damaged members beside sound coins and experience, so a check can tell a repair from a
// discarded record. The argument must be one or more JSON members without a trailing comma. Cases
// that damage coins or experience write the whole record themselves, as the name would otherwise
// appear twice.
std::string MainWith(const std::string& members) {
    return R"({"coins":300,"experience":500,)" + members + "}";
}
// The window of 5 is the sound neighbour here and also leaves room for the character screen's
// videos left.
std::string LimitsWith(const std::string& members) {
    return R"({"customScreenMaxPerDay":5,)" + members + "}";
}
// Builds a single open chapter with a single open level, which is why the warnings name
// chapters[0].levels[0].
std::string LevelWith(const std::string& members) {
    return MainWith(R"("chapters":[{"unlocked":true,"levels":[{"unlocked":true,)" + members +
                    "}]}]");
}

class ProfileRangesTest : public CoreFreshLaunch {};

TEST_F(ProfileRangesTest, EachNumberOutsideItsRangeIsBroughtIntoItWithOneWarning) {
    // Limits can be fixed or come from the same record. The daily reward day is held between 1 and
    // 8, so 0 becomes 1 and 12 becomes 8, while store videos left are capped by their own window,
    // so 9 with a maximum of 5 becomes 5.
    const OutOfRange cases[] = {
        {"a negative experience", "MainData", R"({"experience":-40,"coins":300})",
         "experience -40 -> 0",
         [] {
             EXPECT_EQ(Profile::Experience(), 0);
             // The level is worked out from the experience, so it is right only if the negative
             // value was raised to 0 first.
             EXPECT_EQ(GameManager::GetPlayerLevel(), 1) << "the first player level, not 0";
             EXPECT_EQ(Profile::Coins(), 300);
         }},
        {"a player level past the last", "MainData", MainWith(R"("level":99)"), "level 99 -> 13",
         [] {
             EXPECT_EQ(Profile::PlayerLevel(), 13);
             // The experience is kept as stored and is not raised to match level 13.
             EXPECT_EQ(Profile::Experience(), 500);
         }},
        {"a negative player level", "MainData", MainWith(R"("level":-2)"), "level -2 -> 0",
         [] { EXPECT_EQ(Profile::PlayerLevel(), 1); }},
        {"a negative coin balance", "MainData", R"({"coins":-5,"experience":500})", "coins -5 -> 0",
         [] {
             EXPECT_EQ(Profile::Coins(), 0);
             EXPECT_EQ(Profile::Experience(), 500);
         }},
        {"a level page past the last", "MainData", MainWith(R"("chapterPage":9)"),
         "chapterPage 9 -> 5", [] { EXPECT_EQ(Profile::ChapterPage(), 5); }},
        {"stars above three", "MainData", LevelWith(R"("rating":7,"score":40)"),
         "chapters[0].levels[0].rating 7 -> 3",
         [] {
             EXPECT_EQ(GameManager::GetLevelRating(0, 0), 3);
             // Repairing the stars must not touch the score stored in the same level.
             EXPECT_EQ(GameManager::GetLevelScore(0, 0), 40);
         }},
        {"negative stars", "MainData", LevelWith(R"("rating":-1)"),
         "chapters[0].levels[0].rating -1 -> 0",
         [] { EXPECT_EQ(GameManager::GetLevelRating(0, 0), 0); }},
        {"a negative best score", "MainData", LevelWith(R"("rating":2,"score":-8)"),
         "chapters[0].levels[0].score -8 -> 0",
         [] {
             EXPECT_EQ(GameManager::GetLevelScore(0, 0), 0);
             EXPECT_EQ(GameManager::GetLevelRating(0, 0), 2);
         }},
        {"store videos left below 0", "LimitsData",
         LimitsWith(R"("gamestoreCurrentPerDay":[0,0,0,0,-3],"gamestoreMaxPerDay":[0,0,0,0,5])"),
         "gamestoreCurrentPerDay[4] -3 -> 0",
         [] { EXPECT_EQ(Profile::GamestoreLimitsPerDay()[4], 0); }},
        {"store videos left above the window's", "LimitsData",
         LimitsWith(R"("gamestoreCurrentPerDay":[0,0,0,0,9],"gamestoreMaxPerDay":[0,0,0,0,5])"),
         "gamestoreCurrentPerDay[4] 9 -> 5",
         [] { EXPECT_EQ(Profile::GamestoreLimitsPerDay()[4], 5); }},
        {"a negative store window", "LimitsData",
         LimitsWith(R"("gamestoreCurrentPerDay":[0,0,0,0,0],"gamestoreMaxPerDay":[0,0,0,0,-5])"),
         "gamestoreMaxPerDay[4] -5 -> 0",
         [] { EXPECT_EQ(Profile::GamestoreMaxLimitsPerDay()[4], 0); }},
        {"character screen videos left below 0", "LimitsData",
         LimitsWith(R"("customScreenCurrentPerDay":-3)"), "customScreenCurrentPerDay -3 -> 0",
         [] {
             EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 0);
             // The window comes from LimitsWith and stays 5, as only the count was damaged.
             EXPECT_EQ(Profile::CustomScreenMaxLimitsPerDay(), 5);
         }},
        {"a negative character screen window", "LimitsData",
         R"({"customScreenMaxPerDay":-1,"customScreenCurrentPerDay":0})",
         "customScreenMaxPerDay -1 -> 0",
         [] { EXPECT_EQ(Profile::CustomScreenMaxLimitsPerDay(), 0); }},
        {"daily reward day 0", "LimitsData", LimitsWith(R"("dailyRewardCurrnetDay":0)"),
         "dailyRewardCurrnetDay 0 -> 1", [] { EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1); }},
        {"a negative daily reward day", "LimitsData", LimitsWith(R"("dailyRewardCurrnetDay":-3)"),
         "dailyRewardCurrnetDay -3 -> 1", [] { EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1); }},
        {"a daily reward day past the last", "LimitsData",
         LimitsWith(R"("dailyRewardCurrnetDay":12)"), "dailyRewardCurrnetDay 12 -> 8",
         [] { EXPECT_EQ(Profile::DailyRewardCurrentDay(), 8); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the store and then the records in memory, so nothing of the previous case can
        // reach this one.
        prefs::Preferences::ResetToMemory();
        Relaunch();
        engine::Log::ClearCapture();
        // Writes the text straight into the store, past the setters, and before the check below
        // reads it.
        Store().SetString(c.key, c.stored);

        Profile::CheckData();

        c.check();
        const auto& lines = engine::Log::Captured();
        // Counts by the phrase the warning uses, so other log lines do not disturb the result.
        const auto warnings = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.find("outside their range") != std::string::npos;
        });
        // Exactly one: none would hide the repair, and two would mean that it was reported again.
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(engine::Log::Contains(c.named, engine::LogLevel::Warning));
        EXPECT_FALSE(engine::Log::Contains("could not be read")) << "nothing is unreadable";

        // The repaired record is stored at once: the next launch reads it as it is.
        engine::Log::ClearCapture();
        // Drops only the records in memory. The store is kept, so the second read sees what the
        // first one saved.
        Relaunch();
        Profile::CheckData();
        c.check();
        // Had the repair stayed in memory, the damaged text would be read again here and bring the
        // warning back.
        EXPECT_FALSE(engine::Log::Contains("outside their range"));
    }
}

}  // namespace
