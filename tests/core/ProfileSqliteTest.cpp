/*
 * Takes a heavily changed profile through an SQLite file and back, and compares the stored text of
 * its four records before and after. The first half opens the file, plays and keeps copies of what
 * was written. The second half closes the file, drops the memory, opens the same file again and
 * saves everything once more. The chapter asset is stored by name, so it has to be registered
 * before it is used and stay registered over the relaunch.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/TempFolder.h"

namespace {

class ProfileSqliteTest : public CoreFreshLaunch {
protected:
    void OpenProfileFile() {
        auto store = prefs::SqlitePreferencesStore::OpenOrFallback(folder / "profile.db");
        // OpenOrFallback can hand back another kind of store, with which the test would prove
        // nothing about the file. The assertion leaves only this helper: the store is then not
        // installed and the calling test runs on with the failure noted.
        ASSERT_NE(dynamic_cast<prefs::SqlitePreferencesStore*>(store.get()), nullptr);
        prefs::Preferences::Install(std::move(store));
    }

    // A profile with something other than a default in every member of every record.
    static void PlayALot(const AssetRef<ChapterData>& chapter) {
        // The five getters create the default lists. The setters below work by index and would
        // throw on empty lists.
        GameManager::GetChapters();
        GameManager::GetCharacters();
        GameManager::GetFartEffects();
        GameManager::GetStealthFartEffects();
        GameManager::GetSpecialItems();
        GameManager::SetLevelTasks(0, 0, {{0, 3, 3}, {2, 2, 1}});
        GameManager::SetLevelScore(3, 7, 1234);
        GameManager::SetUnlockedChapter(3, true);
        // The getter gives a copy here, so the changes to it count only once SetCharacter puts it
        // back.
        auto bob = GameManager::GetCharacter(Profile::CharacterType::Bob);
        bob.selectedOutfitType = Profile::OutfitType::Outfit4;
        bob.selectedSpecialItemType = Profile::SpecialItemType::SpecialItem6;
        // Index 3 holds Outfit4, the one selected above; by default only index 0 is unlocked.
        bob.outfits[3].unlocked = true;
        bob.specialItems = {{Profile::SpecialItemType::SpecialItem2, true}};
        GameManager::SetCharacter(bob);
        GameManager::SetFartEffect({Profile::FartType::Fart8, true});
        GameManager::SetStealthFartEffect({Profile::StealthFartType::StealthFart6, true});
        GameManager::SetSpecialItem({Profile::SpecialItemType::SpecialItem3, true});
        GameManager::SetChapter(chapter);
        GameManager::SetSelectedChapter(3);
        GameManager::SetSelectedLevel(7);
        GameManager::SetGameType(GameType::Levels);
        GameManager::SetSidewalksCaught(1);
        GameManager::SetSubsidiariesCaught(2);
        GameManager::SetVehiclesCaught(3);
        // Quotes, a backslash and letters outside ASCII have to survive both the JSON escaping and
        // the database.
        Profile::SetTasksObjectivesAchieved("3/3 \"taxi\" \\ ünïcode");
        GameManager::SetSceneLoad("RecordGameScene");
        GameManager::SetSelectedCharacter(Profile::CharacterType::Rachel);
        GameManager::SetChapterPage(4);
        GameManager::SetPlayerScores(77);
        GameManager::SetPlayerCoins(2500);
        GameManager::SetPlayerLevel(6);
        GameManager::SetPlayerExperience(2600);
        Profile::SetOpenedLevel("4-8");
        GameManager::SetGameMusic(false);
        GameManager::SetGameSounds(false);
        GameManager::SetGameVibration(false);
        GameManager::SetGameLanguage(30);
        // Differs from the default 0, 0, 0, 0, 5 in each place, so a single lost or shifted entry
        // shows.
        Profile::SetGamestoreLimitsPerDay({1, 2, 3, 4, 0});
        Profile::SetGamestoreMaxLimitsPerDay({5, 6, 7, 8, 9});
        Profile::SetCustomScreenLimitsPerDay(1);
        Profile::SetCustomScreenMaxLimitsPerDay(6);
        Profile::SetRatePanelLaterClick(true);
        Profile::SetRatePanelNeverClick(true);
        Profile::SetRatePanelLevelWinCount(4);
        Profile::SetRatePanelRecordScoreCount(2);
        Profile::SetDailyRewardCurrentDay(8);
        Profile::SetGameStoreRewardButtonTimer("01.01.2024 10:00:00");
        Profile::SetCustomScreenRewardButtonTimer("02.01.2024 11:00:00");
        Profile::SetDailyRewardsTimer("03.01.2024 12:00:00");
    }

    testsupport::TempFolder folder;
};

TEST_F(ProfileSqliteTest, EveryRecordComesBackFromTheProfileFileUnchanged) {
    auto chapter = std::make_shared<ChapterData>();
    chapter->assetName = "Chapter.Village";
    // The profile stores only the asset name and looks the object up again when it loads. Without
    // this entry the chapter would come back empty with a warning.
    engine::AssetRegistry::Register<ChapterData>(chapter->assetName, chapter);
    const AssetRef<ChapterData> village = chapter;

    OpenProfileFile();
    Profile::CheckData();
    PlayALot(village);
    // Copies of the text, since the store they come from is closed before the comparison.
    std::map<std::string, std::string> written;
    for (auto key : {"MainData", "PlayerData", "LimitsData", "TimersData"})
        written[key] = Store().GetString(key, "");
    // The lists are kept as values too, so the comparison covers the parsed records and not only
    // their text.
    const auto chapters = Profile::Chapters();
    const auto characters = Profile::Characters();

    prefs::Preferences::ResetToMemory();  // closes the file, as quitting does
    Relaunch();
    // The same path as before, so the second start finds the records of the first instead of
    // creating new ones.
    OpenProfileFile();
    Profile::CheckData();

    // Read back and written again, every record gives exactly the text it came from.
    Profile::Save(true, true, true, true);
    for (const auto& [key, text] : written) EXPECT_EQ(Store().GetString(key, ""), text) << key;
    EXPECT_EQ(Profile::Chapters(), chapters);
    EXPECT_EQ(Profile::Characters(), characters);
    // Compares with the registered object itself: the stored name has led back to the same
    // chapter.
    EXPECT_EQ(GameManager::Chapter(), village);
    EXPECT_EQ(Profile::TasksObjectivesAchieved(), "3/3 \"taxi\" \\ ünïcode");
    EXPECT_EQ(GameManager::GetSelectedCharacter(), Profile::CharacterType::Rachel);
    EXPECT_EQ(Profile::GamestoreMaxLimitsPerDay(), (std::array<std::int32_t, 5>{5, 6, 7, 8, 9}));
    EXPECT_EQ(Profile::DailyRewardsTimer(), "03.01.2024 12:00:00");
    EXPECT_FALSE(GameManager::GameVibration());
    // An empty search text counts all captured lines, so neither the first start nor the reload
    // may have logged anything.
    EXPECT_EQ(engine::Log::Count(""), 0u);
}

}  // namespace
