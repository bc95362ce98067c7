/*
 * Exercises the game's facade over the stored profile, running each test on a fresh launch with an
 * empty in-memory store. The facade's getters create default records on first use, while the
 * profile's own getters show what is already there, so the tests change state through one and
 * often check it through the other. A relaunch drops the records in memory and keeps the store,
 * which tells stored data from data that was only built. The remaining tests cover index errors,
 * the number of writes per record, the street's readiness and the values a launch reset restores.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ArgumentOutOfRange.h"
#include "core/CoreFreshLaunch.h"
#include "core/CountingPreferencesStore.h"
#include "core/GameManager.h"
#include "core/StreetReadiness.h"
#include "platform/prefs/Preferences.h"

namespace {

class GameManagerTest : public CoreFreshLaunch {};

TEST_F(GameManagerTest, PlayerLevelFollowsTheExperienceThresholds) {
    // Pairs sit on both sides of a threshold: 149 is still level 1 and 150 is level 2, 14999 is
    // level 12 and 15000 level 13. The 100000 entry shows that 13 is the cap.
    const std::vector<std::pair<int, int>> cases{
        {0, 1},    {149, 1},   {150, 2},    {424, 2},    {425, 3},     {5000, 8},
        {8199, 9}, {8200, 10}, {14999, 12}, {15000, 13}, {100000, 13},
    };
    for (const auto& [experience, level] : cases) {
        GameManager::SetPlayerExperience(experience);
        EXPECT_EQ(GameManager::GetPlayerLevel(), level) << "experience " << experience;
    }
    // The stored level still reads 1 although the loop ended at 100000 experience, so code that
    // needs the real level must call GetPlayerLevel.
    EXPECT_EQ(GameManager::PlayerLevel(), 1);  // derived, never stored by itself
}

TEST_F(GameManagerTest, AProfileWithoutChaptersGetsTheFiveDefaultChaptersOnFirstUse) {
    // This first query creates the default chapters in the empty profile.
    EXPECT_EQ(GameManager::UnlockedChapterIndex(), 0);
    EXPECT_EQ(GameManager::UnlockedLevelIndex(), 0);

    Relaunch();  // they were stored, not just built
    const auto chapters = Profile::Chapters();
    ASSERT_EQ(chapters.size(), 5u);
    for (std::size_t c = 0; c < 5; ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c));
        EXPECT_EQ(chapters[c].unlocked, c == 0);
        ASSERT_EQ(chapters[c].levels.size(), 8u);
        for (std::size_t l = 0; l < 8; ++l) {
            const auto& level = chapters[c].levels[l];
            EXPECT_EQ(level.unlocked, c == 0 && l == 0);
            // Ids count from 1 in the first chapter and from 0 in the others: level index 2 has id
            // 3 in chapter 0 but id 2 in chapter 1.
            EXPECT_EQ(level.levelId, static_cast<int>(c == 0 ? l + 1 : l));
            // Levels of the later chapters start with 3 stars while locked; opening one sets it to
            // 0, as the test on opening levels shows.
            EXPECT_EQ(level.rating, c == 0 ? 0 : 3);
            EXPECT_EQ(level.tasks, std::vector<Profile::Task>(4));
        }
    }
}

TEST_F(GameManagerTest, DefaultCharactersAndItemsHaveOnlyTheirFirstEntryUnlocked) {
    const auto characters = GameManager::GetCharacters();
    ASSERT_EQ(characters.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(characters[i].characterType), i);
        EXPECT_EQ(characters[i].selectedOutfitType, Profile::OutfitType::Outfit1);
        ASSERT_EQ(characters[i].outfits.size(), 5u);
        for (std::size_t o = 0; o < 5; ++o) {
            EXPECT_EQ(static_cast<std::size_t>(characters[i].outfits[o].outfitType), o);
            EXPECT_EQ(characters[i].outfits[o].unlocked, o == 0);
        }
        EXPECT_TRUE(characters[i].specialItems.empty());
    }
    auto firstOnly = [](const auto& items, std::size_t count) {
        // A failed ASSERT leaves only this lambda, which is enough to keep the loop below from
        // indexing past a short list.
        ASSERT_EQ(items.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(items[i].unlocked, i == 0) << i;
    };
    firstOnly(GameManager::GetFartEffects(), 8);
    firstOnly(GameManager::GetStealthFartEffects(), 6);
    firstOnly(GameManager::GetSpecialItems(), 6);
    EXPECT_EQ(GameManager::GetFartEffects()[7].fartType, Profile::FartType::Fart8);

    Relaunch();
    EXPECT_EQ(Profile::Characters().size(), 7u);
    EXPECT_EQ(Profile::FartEffects().size(), 8u);
}

TEST_F(GameManagerTest, AppendedCharactersTakeTheirPositionAsTypeAndZeroOrLessAppendsNothing) {
    // Six blank records make the appended one land at index 6, whose enum value is Unknown.
    Profile::SetCharacters(std::vector<Profile::Character>(6));
    GameManager::AddNewCharacters(1);
    const auto characters = Profile::Characters();
    ASSERT_EQ(characters.size(), 7u);
    EXPECT_EQ(characters[6].characterType, Profile::CharacterType::Unknown);
    EXPECT_TRUE(characters[6].outfits[0].unlocked);

    // Creates the chapters before the snapshot, so the text compared below already holds them and
    // a change could only come from the two calls.
    GameManager::GetChapters();
    const std::string before = Store().GetString("MainData", "");
    GameManager::AddNewCharacters(-1);
    GameManager::AddNewChaptersData(0);
    EXPECT_EQ(Store().GetString("MainData", ""), before);

    GameManager::AddNewChaptersData(1);  // a sixth chapter from a content update
    const auto chapters = Profile::Chapters();
    ASSERT_EQ(chapters.size(), 6u);
    // An appended chapter takes the defaults of a later chapter, locked and with 3 stars, not
    // those of the first.
    EXPECT_FALSE(chapters[5].unlocked);
    EXPECT_EQ(chapters[5].levels[0].rating, 3);
}

TEST_F(GameManagerTest, OpeningALevelResetsItsRatingOnlyWhenItWasLocked) {
    GameManager::GetChapters();
    GameManager::SetLevelRating(0, 0, 2);

    // Only the last chapter tolerates the index after its last level; the same level index 8 in
    // chapter 0 throws below.
    GameManager::SetLevelUnlocked(4, 8, true);  // past the last level: nothing, no error
    GameManager::SetLevelUnlocked(0, 0, true);  // already open: keeps its stars
    EXPECT_EQ(GameManager::GetLevelRating(0, 0), 2);

    GameManager::SetLevelUnlocked(1, 3, true);
    EXPECT_TRUE(GameManager::IsLevelUnlocked(1, 3));
    // The locked level had 3 stars by default and drops to 0, while its still locked neighbour
    // keeps its 3.
    EXPECT_EQ(GameManager::GetLevelRating(1, 3), 0);
    EXPECT_EQ(GameManager::GetLevelRating(1, 4), 3);

    EXPECT_THROW(GameManager::SetLevelUnlocked(0, 8, true), ArgumentOutOfRange);
    EXPECT_THROW(GameManager::SetLevelUnlocked(5, 0, true), ArgumentOutOfRange);
}

TEST_F(GameManagerTest, TheFurthestUnlockedChapterAndLevelAreTheHighestIndices) {
    GameManager::GetChapters();
    GameManager::SetUnlockedChapter(2, true);
    // Level 5 is opened before level 1, so an answer of 5 proves that the highest index counts and
    // not the latest change. The locked levels between them do not stop the search.
    GameManager::SetLevelUnlocked(2, 5, true);
    GameManager::SetLevelUnlocked(2, 1, true);
    EXPECT_EQ(GameManager::UnlockedChapterIndex(), 2);
    EXPECT_EQ(GameManager::UnlockedLevelIndex(), 5);
}

TEST_F(GameManagerTest, IndicesOutsideTheListsThrow) {
    EXPECT_THROW(GameManager::GetChapter(5), ArgumentOutOfRange);  // after creating five
    EXPECT_THROW(GameManager::GetCharacter(static_cast<Profile::CharacterType>(7)),
                 ArgumentOutOfRange);
    EXPECT_THROW(GameManager::SetSpecialItem({Profile::SpecialItemType::SpecialItem2, true}),
                 ArgumentOutOfRange);  // no item records yet
    EXPECT_THROW(GameManager::GetLevelScore(0, 8), ArgumentOutOfRange);

    // The getter creates the item records; the setter does not, which is why the same call threw
    // above and succeeds now.
    GameManager::GetSpecialItems();
    GameManager::SetSpecialItem({Profile::SpecialItemType::SpecialItem2, true});
    EXPECT_TRUE(GameManager::GetSpecialItems()[1].unlocked);
}

TEST_F(GameManagerTest, SettersNeverWriteTheSameRecordTwiceInARowWithTheSameText) {
    auto install = [] {
        auto counting = std::make_unique<CountingPreferencesStore>();
        // Preferences takes ownership of the store, so the raw pointer is kept for counting and
        // has to be fetched anew after each install.
        auto* store = counting.get();
        prefs::Preferences::Install(std::move(counting));
        return store;
    };
    CountingPreferencesStore* store = install();
    Profile::CheckData();
    // Discards whatever the profile check wrote, so the counts below start at 0.
    store->writes.clear();

    // The profile's save and the facade's save once more: one write of the changed text.
    GameManager::SetVehiclesCaught(GameManager::VehiclesCaught() + 1);
    EXPECT_EQ(store->Writes("MainData"), 1);
    GameManager::SetGameMusic(false);
    EXPECT_EQ(store->Writes("PlayerData"), 1);
    GameManager::SetChapterPage(2);  // relies on the profile's own save
    EXPECT_EQ(store->Writes("MainData"), 2);
    // The same value again leaves the same text: nothing is written.
    GameManager::SetChapterPage(2);
    GameManager::SetGameMusic(false);
    EXPECT_EQ(store->Writes("MainData"), 2);
    EXPECT_EQ(store->Writes("PlayerData"), 1);
    // A store installed since has never seen the text: it gets it.
    const std::string text = *store->GetString("MainData");
    // The records stay in memory because there is no relaunch. Setting page 2 again changes
    // nothing in them, yet the new store must receive the whole text, so the comparison with the
    // last written text may not carry over from the old store.
    store = install();
    GameManager::SetChapterPage(2);
    EXPECT_EQ(store->Writes("MainData"), 1);
    EXPECT_EQ(store->GetString("MainData"), text);

    // A negative balance is held at 0 and does not throw.
    GameManager::SetPlayerCoins(-20);
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
}

TEST_F(GameManagerTest, TheStreetIsLoadedWhenNoStreetComponentIsInitialising) {
    // Static storage lets the lambda read the flag without a capture, so later changes are seen by
    // the registered check.
    static bool initializing = false;
    StreetReadiness::Add("FakeStreetController", [] { return initializing; });
    // Being registered does not block the street; only a check that returns true does.
    EXPECT_TRUE(GameManager::IsRecordGameLoaded());
    initializing = true;
    EXPECT_FALSE(GameManager::IsRecordGameLoaded());
    EXPECT_EQ(StreetReadiness::Initializing(), std::vector<std::string>{"FakeStreetController"});
    initializing = false;
    EXPECT_TRUE(GameManager::IsRecordGameLoaded());
    // Takes the entry out under the name it was added with, so this test leaves no fake component
    // registered.
    StreetReadiness::Remove("FakeStreetController");
}

TEST_F(GameManagerTest, TheLaunchResetReturnsCataloguesAndFlagsToTheirLaunchValues) {
    // Moves each value away from its launch state first; the checks after the reset would
    // otherwise pass on the state left by SetUp.
    GameManager::chapters.push_back(std::make_shared<ChapterData>());
    GameManager::characters.push_back(std::make_shared<CharacterData>());
    GameManager::fartPoint = {1, 2, 3};
    GameManager::CharacterSwitched = GameManager::UpdateOutfit = GameManager::isCustomiseScreen =
        true;
    GameManager::outfitToTry = Profile::OutfitType::Outfit3;
    GameManager::PreviousScore = 40;
    GameManager::isConnectedToProfileServices = true;

    GameLaunch::Reset();

    EXPECT_TRUE(GameManager::chapters.empty());
    EXPECT_TRUE(GameManager::characters.empty());
    EXPECT_EQ(GameManager::fartPoint, engine::Vec3{});
    // One expectation covers the three flags and fails if any of them is still set.
    EXPECT_FALSE(GameManager::CharacterSwitched || GameManager::UpdateOutfit ||
                 GameManager::isCustomiseScreen);
    EXPECT_EQ(GameManager::outfitToTry, Profile::OutfitType::None);
    EXPECT_EQ(GameManager::PreviousScore, 0);
    EXPECT_FALSE(GameManager::isConnectedToProfileServices);
}

}  // namespace
