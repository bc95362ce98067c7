// Well-formed stored lists that are shorter than a new player's: before, they loaded with
// no line and every win then failed in the booking, on every launch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ChooseLevelController.h"
#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/profile/ProfileJson.h"
#include "platform/engine/Log.h"

namespace {

// A full new profile with coins, changed by `shorten` and stored as this build writes it.
std::string StoredMain(const std::function<void(Profile::MainData&)>& shorten) {
    auto& store = prefs::Preferences::Store();
    // The three getters fill their lists with defaults, so that `shorten` has full lists to cut.
    // The stealth effects and the special items are not created here.
    GameManager::GetChapters();
    GameManager::GetCharacters();
    GameManager::GetFartEffects();
    Profile::SetCoins(321);
    Profile::SetSelectedCharacter(Profile::CharacterType::Daisy);
    // Chapters are changed in a copy, so nothing is stored until SetChapters puts the copy back.
    // The opened level and its two stars mark data that a repair has to keep.
    auto chapters = Profile::Chapters();
    chapters[0].levels[2].unlocked = true;
    chapters[0].levels[2].rating = 2;
    Profile::SetChapters(chapters);
    // Takes the record back from the stored text, because the cuts are made on the record itself
    // and not through the profile's setters.
    Profile::MainData main =
        profile::ProfileJson::Read<Profile::MainData>(store.GetString(Profile::MainDataKey, ""))
            .record;
    // The shortened record is only returned as text. The store still holds the full one, so the
    // caller has to replace it.
    shorten(main);
    return profile::ProfileJson::Write(main);
}

class ProfileShortListsTest : public CoreFreshLaunch {};

TEST_F(ProfileShortListsTest, ShortListsGetTheDefaultEntriesOnceAndEveryWinBooks) {
    const struct {
        const char* what;
        std::function<void(Profile::MainData&)> shorten;
        const char* named;
    } cases[] = {
        {"a chapter without levels", [](auto& m) { m.chapters[1].levels.clear(); },
         "chapters[1].levels (0 of 8)"},
        {"a chapter of three levels", [](auto& m) { m.chapters[0].levels.resize(3); },
         "chapters[0].levels (3 of 8)"},
        {"a single chapter", [](auto& m) { m.chapters.resize(1); }, "chapters (1 of 5)"},
        {"fewer characters than the selected one", [](auto& m) { m.characters.resize(2); },
         "characters (2 of 7)"},
        {"a short effect list", [](auto& m) { m.fartEffects.resize(3); }, "fartEffects (3 of 8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // StoredMain needs an empty profile to build on, without the coins and levels of the case
        // before.
        prefs::Preferences::ResetToMemory();
        Relaunch();
        const std::string stored = StoredMain(c.shorten);
        // Empties the store again, so that the shortened text is the only record in it. The
        // Relaunch after it drops the full profile still in memory, which would otherwise be used
        // instead of the text.
        prefs::Preferences::ResetToMemory();
        Store().SetString(Profile::MainDataKey, stored);
        Relaunch();
        engine::Log::ClearCapture();

        Profile::CheckData();

        // One line for the whole repair, naming the list with the count found and the count
        // expected.
        ASSERT_EQ(engine::Log::Captured().size(), 1u);
        EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(engine::Log::Captured()[0].text.find(c.named), std::string::npos)
            << engine::Log::Captured()[0].text;
        // Nothing else changed, and what was there is kept.
        EXPECT_EQ(Profile::Coins(), 321);
        EXPECT_TRUE(GameManager::IsLevelUnlocked(0, 2));
        EXPECT_EQ(GameManager::GetLevelRating(0, 2), 2);
        EXPECT_EQ(Profile::Chapters().size(), 5u);
        for (const auto& chapter : Profile::Chapters()) EXPECT_EQ(chapter.levels.size(), 8u);
        EXPECT_EQ(Profile::Characters().size(), 7u);
        // Matters for the case cut to two characters: the selected one lies beyond them and has to
        // exist again.
        EXPECT_NO_THROW(GameManager::GetCharacter(GameManager::GetSelectedCharacter()));

        GameManager::SetGameType(GameType::Levels);
        // Wins the eight levels of chapter 1 in turn, including the last, which has no next level
        // in its chapter. Each win adds 5 coins, so 321 becomes 361.
        for (int level = 0; level < 8; ++level)
            ChooseLevelController::SaveLevelProgress(true, 1, level, 3, 5, 5, 100);
        EXPECT_TRUE(GameManager::IsLevelUnlocked(1, 7));
        EXPECT_EQ(Profile::Coins(), 321 + 8 * 5);

        // Stored completed: the next launch reads it without a line.
        engine::Log::ClearCapture();
        Relaunch();
        Profile::CheckData();
        EXPECT_TRUE(engine::Log::Captured().empty());
    }
}

TEST_F(ProfileShortListsTest, AnOpenChapterRepairedWithoutLevelsHasItsFirstLevelOpen) {
    const std::string stored = StoredMain([](auto& m) {
        // The chapter is open but loses its levels, so plain defaults, which are locked here,
        // would leave nothing in it to play.
        m.chapters[1].unlocked = true;
        m.chapters[1].levels.clear();
    });
    prefs::Preferences::ResetToMemory();
    Store().SetString(Profile::MainDataKey, stored);
    Relaunch();
    Profile::CheckData();
    EXPECT_TRUE(GameManager::IsLevelUnlocked(1, 0));
    EXPECT_EQ(GameManager::GetLevelRating(1, 0), 0);
    // Only the first level is opened, with its rating set to 0. The second is a plain default:
    // locked, with rating 3.
    EXPECT_FALSE(GameManager::IsLevelUnlocked(1, 1));
    EXPECT_EQ(GameManager::GetLevelRating(1, 1), 3);
}

}  // namespace
