/*
 * Pins down the profile's stored JSON and the rules its accessors keep. Values live in static
 * memory, a setter writes its whole record to the store, and after Relaunch the next access loads
 * the records again, with or without CheckData. Tests therefore set a value, relaunch and read, or
 * put text into the store first and see what loading makes of it. Exact strings are compared where
 * the format itself matters, since players' stored profiles depend on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ArgumentOutOfRange.h"
#include "core/CoreFreshLaunch.h"
#include "core/Profile.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Log.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

class ProfileTest : public CoreFreshLaunch {
protected:
    // The fallback text tells a missing key from an empty value. It is no valid JSON either, so
    // parsing it throws instead of passing unnoticed.
    static std::string Stored(std::string_view key) { return Store().GetString(key, "<absent>"); }
    static std::vector<std::string> MemberNames(std::string_view key) {
        std::vector<std::string> names;
        // The ordered variant keeps the members in the order of the text. Plain json sorts them by
        // name, which would hide a change of order.
        const auto record = ordered_json::parse(Stored(key));
        for (auto it = record.begin(); it != record.end(); ++it) names.push_back(it.key());
        return names;
    }
};

TEST_F(ProfileTest, FirstStartStoresTheFourRecordsWithTheirDefaultsInTableOrder) {
    Profile::CheckData();

    // Compares the exact text, so the member names, their order and the absence of spaces are all
    // fixed. Renaming a key would make stored values fall back to their defaults.
    EXPECT_EQ(Stored("PlayerData"), R"({"music":true,"sound":true,"vibration":true,"language":0})");
    EXPECT_EQ(
        Stored("TimersData"),
        R"({"gamestoreTimer":"13.03.2020 10:10:10","customScreenTimer":"13.03.2020 10:10:10",)"
        R"("dailyRewardTimePressed":"13.03.2020 10:10:10"})");
    EXPECT_EQ(Stored("LimitsData"),
              R"({"gamestoreCurrentPerDay":[0,0,0,0,5],"gamestoreMaxPerDay":[0,0,0,0,5],)"
              R"("customScreenCurrentPerDay":5,"customScreenMaxPerDay":5,"ratePanelLater":false,)"
              R"("ratePanelNever":false,"rateLevelWinCount":0,"rateRecordScoreCount":0,)"
              R"("dailyRewardCurrnetDay":1})");
    // Only the names and their order are compared for this record; a few of its values follow
    // below.
    EXPECT_EQ(MemberNames("MainData"), (std::vector<std::string>{"chapters",
                                                                 "selectedChapter",
                                                                 "selectedLevel",
                                                                 "gameType",
                                                                 "sidewalksCaught",
                                                                 "subsidiariesCaught",
                                                                 "vehiclesCaught",
                                                                 "chapterData",
                                                                 "tasksObjectivesAchieved",
                                                                 "sceneToLoad",
                                                                 "selectedCharacter",
                                                                 "characters",
                                                                 "fartEffects",
                                                                 "stealthFartEffects",
                                                                 "specialItems",
                                                                 "chapterPage",
                                                                 "scores",
                                                                 "coins",
                                                                 "level",
                                                                 "experience",
                                                                 "openedLevel"}));
    const auto main = json::parse(Stored("MainData"));
    EXPECT_EQ(main["gameType"], 0);
    // A first start stores empty lists. The default chapters and characters come later, when the
    // game facade first asks for them.
    EXPECT_TRUE(main["chapters"].empty());
    EXPECT_TRUE(main["characters"].empty());
    EXPECT_EQ(engine::Log::Count(""), 0u);
}

TEST_F(ProfileTest, NestedRecordsAndEnumerationsAreStoredAsObjectsAndNumbers) {
    Profile::Character lily;
    // Enumerations are stored as numbers counted from 0: Bob is 1, Fart3 is 2 and Outfit2 is 1.
    // Reordering their entries would change the meaning of stored profiles.
    lily.characterType = Profile::CharacterType::Bob;
    lily.selectedFartType = Profile::FartType::Fart3;
    lily.outfits = {{Profile::OutfitType::Outfit2, true}};
    Profile::SetCharacters({lily});
    // The level is built by position: unlocked, id, score, rating, coins, experience and then
    // tasks, each of type, objective and collected. The distinct numbers 250, 2, 30 and 40 reveal
    // a swap in the text below.
    Profile::SetChapters({{true, {{true, 1, 250, 2, 30, 40, {{0, 3, 2}}}}}});

    const auto main = ordered_json::parse(Stored("MainData"));
    EXPECT_EQ(main["characters"][0].dump(),
              R"({"selectedOutfitType":0,"characterType":1,"selectedFartType":2,)"
              R"("selectedStealthFartType":0,"selectedSpecialItemType":0,)"
              R"("outfits":[{"outfitType":1,"unlocked":true}],"specialItems":[]})");
    EXPECT_EQ(main["chapters"][0].dump(),
              R"({"unlocked":true,"levels":[{"unlocked":true,"levelId":1,"score":250,"rating":2,)"
              R"("coins":30,"experience":40,"tasks":[{"type":0,"objective":3,"collected":2}]}]})");
}

TEST_F(ProfileTest, TheStoredProfileIsReadBackAtTheNextLaunchAndNotRewritten) {
    // The first four setters each touch a different one of the four records, so the relaunch
    // covers them all.
    Profile::SetCoins(120);
    Profile::SetGameLanguage(14);
    Profile::SetCustomScreenLimitsPerDay(2);
    Profile::SetDailyRewardsTimer("01.02.2024 03:04:05");
    // A line break and quotes have to be escaped in the JSON and come back unchanged.
    Profile::SetSceneToLoad("RecordGameScene\n\"quoted\"");
    const std::string before = Stored("MainData");

    Relaunch();
    Profile::CheckData();

    EXPECT_EQ(Profile::Coins(), 120);
    EXPECT_EQ(Profile::GameLanguage(), 14);
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 2);
    EXPECT_EQ(Profile::DailyRewardsTimer(), "01.02.2024 03:04:05");
    EXPECT_EQ(Profile::SceneToLoad(), "RecordGameScene\n\"quoted\"");
    // Loading must leave the text as it was, with no defaults or repairs added to a complete
    // record.
    EXPECT_EQ(Stored("MainData"), before);
}

TEST_F(ProfileTest, MembersMissingFromTheStoredTextKeepTheirDefaults) {
    // Each text holds a single member, as a profile stored before the other members existed would.
    Store().SetString("LimitsData", R"({"rateLevelWinCount":4})");
    Store().SetString("PlayerData", R"({"music":false})");
    Profile::CheckData();
    EXPECT_EQ(Profile::RatePanelLevelWinCount(), 4);
    EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1);
    // The whole list is missing, so it keeps its default, whose last entry is 5.
    EXPECT_EQ(Profile::GamestoreLimitsPerDay()[4], 5);
    EXPECT_FALSE(Profile::GameMusic());
    EXPECT_TRUE(Profile::GameSounds());
    // A missing member is normal and logs nothing.
    EXPECT_EQ(engine::Log::Count(""), 0u);
}

// One row for a setter and getter pair: `input` goes in and `stored` has to come out, both from
// memory and after a relaunch. Function objects let accessors of different records share the
// table.
struct Clamp {
    const char* what;
    std::function<void(std::int32_t)> set;
    std::function<std::int32_t()> get;
    std::int32_t input;
    std::int32_t stored;
};

TEST_F(ProfileTest, SettersApplyTheirClampAndWriteThrough) {
    // Most rows clamp at 0, but the player level clamps at 1, so 0 and -3 both become 1. The rows
    // share one store, which does no harm because each row sets its value before reading it.
    const std::vector<Clamp> cases{
        {"coins below 0", Profile::SetCoins, Profile::Coins, -5, 0},
        {"coins", Profile::SetCoins, Profile::Coins, 7, 7},
        {"chapter page 0", Profile::SetChapterPage, Profile::ChapterPage, 0, 0},
        {"chapter page -1", Profile::SetChapterPage, Profile::ChapterPage, -1, 0},
        {"chapter page 3", Profile::SetChapterPage, Profile::ChapterPage, 3, 3},
        {"player level 0", Profile::SetPlayerLevel, Profile::PlayerLevel, 0, 1},
        {"player level -3", Profile::SetPlayerLevel, Profile::PlayerLevel, -3, 1},
        {"player level 4", Profile::SetPlayerLevel, Profile::PlayerLevel, 4, 4},
        {"experience", Profile::SetExperience, Profile::Experience, -1, 0},
        {"scores", Profile::SetScores, Profile::Scores, -10, 0},
        {"selected level", Profile::SetSelectedLevel, Profile::SelectedLevel, -1, 0},
        {"selected chapter", Profile::SetSelectedChapter, Profile::SelectedChapter, -2, 0},
        {"subsidiaries", Profile::SetSubsidiariesCaught, Profile::SubsidiariesCaught, -1, 0},
        // These two have no clamp.
        {"vehicles", Profile::SetVehiclesCaught, Profile::VehiclesCaught, -1, -1},
        {"sidewalks", Profile::SetSidewalksCaught, Profile::SidewalksCaught, -2, -2},
        {"daily day", Profile::SetDailyRewardCurrentDay, Profile::DailyRewardCurrentDay, 8, 8},
        {"language", Profile::SetGameLanguage, Profile::GameLanguage, 39, 39},
        {"rate wins", Profile::SetRatePanelLevelWinCount, Profile::RatePanelLevelWinCount, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(c.input);
        EXPECT_EQ(c.get(), c.stored);
        // Drops the value in memory. The getter below then loads from the store by itself, without
        // a call to CheckData.
        Relaunch();  // what the store holds, not just memory
        EXPECT_EQ(c.get(), c.stored);
    }
}

TEST_F(ProfileTest, PlayerLevelOfANewProfileReadsOneWithoutSaving) {
    Profile::CheckData();
    EXPECT_EQ(Profile::PlayerLevel(), 1);
    // The stored level stays 0; the getter alone raises it to 1, and reading it does not write
    // that back.
    EXPECT_EQ(json::parse(Stored("MainData"))["level"], 0);
}

TEST_F(ProfileTest, MoreThanFiveChaptersAreStoredWithAWarning) {
    // Five is the last size without a warning. The check after it makes sure that the line found
    // later comes from the sixth chapter.
    Profile::SetChapters(std::vector<Profile::Chapter>(5));
    EXPECT_FALSE(engine::Log::Contains("Chapters > 5"));
    Profile::SetChapters(std::vector<Profile::Chapter>(6));
    EXPECT_TRUE(
        engine::Log::Contains("List<MainData.Chapter> Chapters > 5", engine::LogLevel::Warning));
    Relaunch();
    // The warning refuses nothing: all six chapters were saved and are loaded again.
    EXPECT_EQ(Profile::Chapters().size(), 6u);
}

TEST_F(ProfileTest, IndexedAccessOutsideAListThrowsAndChangesNothing) {
    // One chapter with eight levels and one fart effect, so index 1 and level 8 are the first ones
    // outside. Characters and stealth effects stay empty, and there even the first entry has to
    // throw.
    Profile::SetChapters({{true, std::vector<Profile::Level>(8)}});
    Profile::SetFartEffects({{Profile::FartType::Fart1, true}});
    const std::string before = Stored("MainData");
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"chapter", [] { Profile::GetChapter(1); }},
        {"negative chapter", [] { Profile::SetUnlockedChapter(-1, true); }},
        {"ninth level", [] { Profile::SetLevelScore(0, 8, 5); }},
        {"character", [] { Profile::GetCharacter(Profile::CharacterType::Lily); }},
        {"fart effect",
         [] {
             Profile::SetFartEffect({Profile::FartType::Fart2, true});
         }},
        {"stealth fart effect",
         [] { Profile::GetStealthFartEffect(Profile::StealthFartType::StealthFart1); }},
    };
    for (const auto& [what, call] : cases) {
        SCOPED_TRACE(what);
        // The call runs twice: once for the exact type, and once to show that code which catches
        // std::out_of_range catches it too.
        EXPECT_THROW(call(), ArgumentOutOfRange);
        EXPECT_THROW(call(), std::out_of_range);
    }
    // A setter has to check its index before it changes or saves anything, so the text is still
    // the same.
    EXPECT_EQ(Stored("MainData"), before);
}

TEST_F(ProfileTest, IndexedSettersReachTheRightLevelAndSave) {
    // Both chapters start locked with eight levels each, so whatever is found set later was put
    // there by the calls below.
    Profile::SetChapters(std::vector<Profile::Chapter>(2, {false, std::vector<Profile::Level>(8)}));
    // Chapter 1 and level 7 are the last of their lists and differ from each other, so swapped
    // indices would fall outside and throw.
    Profile::SetLevelScore(1, 7, 900);
    Profile::SetLevelRating(1, 7, 3);
    Profile::SetLevelUnlocked(1, 6, true);
    Profile::SetLevelTasks(0, 2, {{2, 4, 4}});
    Profile::SetUnlockedChapter(1, true);
    Relaunch();
    EXPECT_EQ(Profile::GetLevelScore(1, 7), 900);
    EXPECT_EQ(Profile::GetLevelRating(1, 7), 3);
    EXPECT_TRUE(Profile::IsLevelUnLocked(1, 6));
    // Level 6 was opened and level 7 was only scored and rated, so a score does not open a level
    // and the neighbour is untouched.
    EXPECT_FALSE(Profile::IsLevelUnLocked(1, 7));
    EXPECT_EQ(Profile::GetLevelTasks(0, 2), (std::vector<Profile::Task>{{2, 4, 4}}));
    EXPECT_TRUE(Profile::GetUnLockedChapter(1));
    EXPECT_FALSE(Profile::GetUnLockedChapter(0));
}

TEST_F(ProfileTest, DeleteAllRemovesTheFourKeysAndALaterSaveWritesMemoryBack) {
    Profile::SetCoins(42);
    // Neither key belongs to the four records: one is a copy set aside under a similar name, the
    // other a plain setting. Both have to outlive the deletion.
    Store().SetString("MainData.unreadable", "kept");
    Store().SetInt("Tutorial", 2);
    Profile::DeleteAll();
    for (auto key : {"MainData", "PlayerData", "LimitsData", "TimersData"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().GetString("MainData.unreadable", ""), "kept");
    EXPECT_EQ(Store().GetInt("Tutorial", 0), 2);
    // Only the store was emptied. The values in memory stay until the next relaunch.
    EXPECT_EQ(Profile::Coins(), 42);

    // A setter saves its whole record, so changing the scores also brings the deleted 42 coins
    // back into the store. A real reset therefore needs the memory cleared as well.
    Profile::SetScores(1);
    EXPECT_EQ(json::parse(Stored("MainData"))["coins"], 42);
}

TEST_F(ProfileTest, TheCurrentChapterIsStoredByAssetNameAndFoundAgainAtTheNextLaunch) {
    auto chapter = std::make_shared<ChapterData>();
    // The name in the asset itself is what gets stored, so it has to match the name it is
    // registered under below.
    chapter->assetName = "Chapter.Dakar";
    AssetRef<ChapterData> dakar = chapter;
    engine::AssetRegistry::Register<ChapterData>("Chapter.Dakar", dakar);

    Profile::SetChapterData(dakar);
    EXPECT_EQ(json::parse(Stored("MainData"))["chapterData"], "Chapter.Dakar");
    Relaunch();
    // Relaunch does not clear the registry, so the stored name leads back to the same object.
    EXPECT_EQ(Profile::ChapterData(), dakar);

    Profile::SetChapterData(nullptr);
    // No chapter is stored as an empty name; the member itself stays in the record.
    EXPECT_EQ(json::parse(Stored("MainData"))["chapterData"], "");
}

TEST_F(ProfileTest, AChapterNameThatNoLongerExistsLeavesTheChapterEmptyWithAWarning) {
    // The name is not registered in this test, while the rest of the record is valid.
    Store().SetString("MainData", R"({"chapterData":"Chapter.Gone","coins":9})");
    Profile::CheckData();
    EXPECT_EQ(Profile::ChapterData(), nullptr);
    // Only the chapter is lost; the other values of the record are still loaded.
    EXPECT_EQ(Profile::Coins(), 9);
    EXPECT_TRUE(engine::Log::Contains("Chapter.Gone", engine::LogLevel::Warning));
    // The text itself was readable, so no copy of it is set aside.
    EXPECT_FALSE(Store().HasKey("MainData.unreadable"));
}

}  // namespace
