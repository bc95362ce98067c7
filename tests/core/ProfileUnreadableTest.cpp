/*
 * Feeds damaged text to the stored player records and checks how Profile::CheckData recovers from
 * it. A table drives the main test: each case puts one text under one key, runs the check, looks
 * at the values, the kept original and the error lines, then launches again to see that the
 * repaired record reads without a log line. Two further tests cover a record key that holds an
 * integer and the naming of kept copies when damage happens more than once. The store and the log
 * capture are shared state, so the order of reset, relaunch, store and check matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CoreFreshLaunch.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"

namespace {

using nlohmann::json;

// Stored text that cannot be read in full must not cost the player progress: what reads
// correctly is kept, the rest starts from its default, each bad member gets one error line,
// and the original text is kept under a key of its own.
struct Unreadable {
    const char* what;
    const char* key;
    std::string stored;
    // Listed in the order the error lines come, one entry per line: entry i is compared with
    // captured line i, and the number of entries with the number of errors.
    std::vector<std::string> badMembers;  // as named in the error lines; "text" for all of it
    // Runs twice per case, once after the damaged text is read and once after the next launch, so
    // it should only read from Profile.
    std::function<void()> check;          // what was kept and what was defaulted
};

class ProfileUnreadableTest : public CoreFreshLaunch {};

// Puts three good members in front of those under test, so that a case can show its neighbours
// survive. The argument must not be empty or end in a comma: "level":2 gives
// {"coins":300,"experience":500,"selectedLevel":3,"level":2}, while an empty one would leave a
// comma before the closing brace, which is not JSON.
std::string MainWith(const std::string& members) {
    return R"({"coins":300,"experience":500,"selectedLevel":3,)" + members + "}";
}

TEST_F(ProfileUnreadableTest, ReadableMembersAreKeptOthersDefaultedAndTheOriginalKept) {
    const std::vector<Unreadable> cases{
        {"not JSON",
         "MainData",
         "{\"coins\":300,",
         {"text"},
         [] {
             // The cut-off text does contain coins 300, but nothing is salvaged from text that
             // does not parse, so the default 0 is expected.
             EXPECT_EQ(Profile::Coins(), 0);
             EXPECT_TRUE(Profile::Chapters().empty());
         }},
        {"not an object",
         "PlayerData",
         "[true,true]",
         {"text"},
         [] { EXPECT_TRUE(Profile::GameMusic()); }},
        {"text instead of a number",
         "MainData",
         MainWith(R"("scores":"12a")"),
         {"\"scores\""},
         [] {
             // The leading digits of "12a" are not taken as 12; the member falls back to 0 as a
             // whole.
             EXPECT_EQ(Profile::Scores(), 0);
             EXPECT_EQ(Profile::Coins(), 300);
             EXPECT_EQ(Profile::Experience(), 500);
             EXPECT_EQ(Profile::SelectedLevel(), 3);
         }},
        {"null and a fraction",
         "MainData",
         MainWith(R"("vehiclesCaught":null,"level":2.5)"),
         {"\"vehiclesCaught\"", "\"level\""},
         [] {
             EXPECT_EQ(Profile::VehiclesCaught(), 0);
             // 2.5 is refused rather than rounded to 2 or 3, which the default level of 1 makes
             // visible.
             EXPECT_EQ(Profile::PlayerLevel(), 1);
             EXPECT_EQ(Profile::Coins(), 300);
         }},
        {"enumeration values out of range",
         "MainData",
         MainWith(R"("gameType":7,"selectedCharacter":-1)"),
         {"\"gameType\"", "\"selectedCharacter\""},
         [] {
             // 7 and -1 are whole numbers, so their type is right and only a check of the range,
             // at both ends, can refuse them.
             EXPECT_EQ(Profile::GameType(), GameType::Record);
             EXPECT_EQ(Profile::SelectedCharacter(), Profile::CharacterType::Lily);
             EXPECT_EQ(Profile::Experience(), 500);
         }},
        {"list indices out of range",
         "MainData",
         MainWith(R"("selectedChapter":12,"chapterPage":2)"),
         {"\"selectedChapter\""},
         [] {
             EXPECT_EQ(Profile::SelectedChapter(), 0);
             EXPECT_EQ(Profile::ChapterPage(), 2);
         }},
        {"a level index past the tutorial level",
         "MainData",
         R"({"selectedLevel":9,"coins":1})",
         {"\"selectedLevel\""},
         [] {
             // The tutorial is at index 8 of the first chapter, so 9 is the first index beyond it.
             EXPECT_EQ(Profile::SelectedLevel(), 0);
             EXPECT_EQ(Profile::Coins(), 1);
         }},
        {"one bad member deep inside a character",
         "MainData",
         R"({"characters":[{"characterType":0},{"characterType":1,"selectedFartType":null,)"
         R"("selectedOutfitType":2,"outfits":[{"outfitType":0,"unlocked":true},)"
         R"({"outfitType":1,"unlocked":"yes"}]}],"coins":5})",
         {"\"characters[1].selectedFartType\"", "\"characters[1].outfits[1].unlocked\""},
         [] {
             const auto characters = Profile::Characters();
             // A failed ASSERT here leaves only this lambda, not the test; it keeps the indexing
             // below within the list.
             ASSERT_EQ(characters.size(), 7u);  // completed to a new profile's seven
             EXPECT_EQ(characters[1].characterType, Profile::CharacterType::Bob);
             EXPECT_EQ(characters[1].selectedFartType, Profile::FartType::Fart1);
             // The values count from 0, so the stored 2 is Outfit3. It survives although the
             // member just before it in the same character was null.
             EXPECT_EQ(characters[1].selectedOutfitType, Profile::OutfitType::Outfit3);
             ASSERT_EQ(characters[1].outfits.size(), 5u);
             EXPECT_TRUE(characters[1].outfits[0].unlocked);
             // The damaged outfit keeps its place and its type 1; only its unlocked flag falls
             // back to false.
             EXPECT_EQ(characters[1].outfits[1].outfitType, Profile::OutfitType::Outfit2);
             EXPECT_FALSE(characters[1].outfits[1].unlocked);
             EXPECT_EQ(Profile::Coins(), 5);
         }},
        {"a chapter that is not an object",
         "MainData",
         R"({"chapters":[{"unlocked":true,"levels":[]},7],"coins":5})",
         {"\"chapters[1]\""},
         [] {
             const auto chapters = Profile::Chapters();
             ASSERT_EQ(chapters.size(), 5u);  // indices stay where they were, completed to five
             EXPECT_TRUE(chapters[0].unlocked);
             EXPECT_FALSE(chapters[1].unlocked);
         }},
        {"nested far deeper than any record",
         "MainData",
         R"({"coins":5,"chapters":)" + std::string(70000, '[') + std::string(70000, ']') + "}",
         {"text"},
         [] {
             // The brackets balance, so only the depth can be at fault. It costs the whole text:
             // coins reads 0 although 5 stands before the nesting.
             EXPECT_EQ(Profile::Coins(), 0);
             EXPECT_TRUE(Profile::Chapters().empty());
         }},
        {"setting of the wrong type",
         "PlayerData",
         R"({"music":"yes","sound":false,"vibration":false,"language":14})",
         {"\"music\""},
         [] {
             EXPECT_TRUE(Profile::GameMusic());
             EXPECT_FALSE(Profile::GameSounds());
             EXPECT_EQ(Profile::GameLanguage(), 14);
         }},
        {"a short limits array",
         "LimitsData",
         R"({"gamestoreCurrentPerDay":[1,2,3],"dailyRewardCurrnetDay":4})",
         {"\"gamestoreCurrentPerDay\""},
         [] {
             // The three stored numbers keep their slots, and the last two slots, 0 and 5, come
             // from the default array.
             EXPECT_EQ(Profile::GamestoreLimitsPerDay(),
                       (std::array<std::int32_t, 5>{1, 2, 3, 0, 5}));
             EXPECT_EQ(Profile::DailyRewardCurrentDay(), 4);
         }},
        {"a timer that is a number",
         "TimersData",
         R"({"gamestoreTimer":5,"customScreenTimer":"01.01.2024 00:00:00"})",
         {"\"gamestoreTimer\""},
         [] {
             EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "13.03.2020 10:10:10");
             EXPECT_EQ(Profile::CustomScreenRewardButtonTimer(), "01.01.2024 00:00:00");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied first because a copy kept by an earlier case with the same key
        // would send this one to a numbered key. The log is cleared after the relaunch so that
        // only lines written from here on are counted.
        prefs::Preferences::ResetToMemory();
        Relaunch();
        engine::Log::ClearCapture();
        Store().SetString(c.key, c.stored);

        Profile::CheckData();

        c.check();
        const std::string kept = std::string(c.key) + ".unreadable";
        EXPECT_EQ(Store().GetString(kept, "<absent>"), c.stored);
        // Lists left short are completed with a warning of their own.
        const auto errors =
            std::count_if(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                          [](const auto& line) { return line.level == engine::LogLevel::Error; });
        // Stops the whole test on a mismatch, since the loop below indexes the captured lines by
        // this count.
        ASSERT_EQ(static_cast<std::size_t>(errors), c.badMembers.size());
        // The quotes matter: a bare MainData would also be found inside MainData.unreadable, which
        // the line has to contain anyway.
        const std::string quotedKey = std::string(1, '"').append(c.key).append(1, '"');
        for (std::size_t i = 0; i < c.badMembers.size(); ++i) {
            // Taken without filtering, so the error lines have to come before any warning about
            // completed lists.
            const auto& line = engine::Log::Captured()[i];
            EXPECT_EQ(line.level, engine::LogLevel::Error);
            EXPECT_NE(line.text.find(quotedKey), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(c.badMembers[i]), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(kept), std::string::npos) << line.text;
        }
        // What could be read is stored again at once and reads cleanly at the next launch.
        EXPECT_TRUE(json::accept(Store().GetString(c.key, "")));
        engine::Log::ClearCapture();
        Relaunch();
        Profile::CheckData();
        c.check();
        // No line of any level is allowed. Lists completed at the first launch must therefore have
        // been saved in full, or their warning would come back here.
        EXPECT_EQ(engine::Log::Captured().size(), 0u);
    }
}

// A number where a record's text belongs makes the whole record unreadable, so the timer takes its
// default. The copy has to stay an integer, since it is read back with GetInt.
TEST_F(ProfileUnreadableTest, AnIntegerUnderARecordKeyIsKeptAsItIs) {
    Store().SetInt("TimersData", 7);
    Profile::CheckData();
    EXPECT_EQ(Profile::DailyRewardsTimer(), "13.03.2020 10:10:10");
    EXPECT_EQ(Store().GetInt("TimersData.unreadable"), 7);
    EXPECT_TRUE(engine::Log::Contains("\"TimersData\" text", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("found the number 7"));
}

// The first kept copy takes the plain suffix, and a later, different one takes a number starting
// at 2. Saving, deleting and saving again must leave the copies alone.
TEST_F(ProfileUnreadableTest, NothingOverwritesAKeptText) {
    Store().SetString("MainData", "damaged once");
    Profile::CheckData();
    for (int i = 0; i < 3; ++i) Profile::SetCoins(i);  // saves go to "MainData" only
    Profile::DeleteAll();
    Profile::Save(true, true, true, true);
    EXPECT_EQ(Store().GetString("MainData.unreadable", ""), "damaged once");

    // A second, different damage is kept beside the first, not over it.
    Store().SetString("MainData", "damaged twice");
    Relaunch();
    Profile::CheckData();
    EXPECT_EQ(Store().GetString("MainData.unreadable", ""), "damaged once");
    EXPECT_EQ(Store().GetString("MainData.unreadable.2", ""), "damaged twice");
    EXPECT_TRUE(engine::Log::Contains("MainData.unreadable.2"));

    // The same damage again is not kept a second time.
    Store().SetString("MainData", "damaged once");
    Relaunch();
    Profile::CheckData();
    // The text equals the first copy, not the latest one, so the comparison has to cover both kept
    // copies; looking at ".2" alone would create a third.
    EXPECT_FALSE(Store().HasKey("MainData.unreadable.3"));
}

}  // namespace
