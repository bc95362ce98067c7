// Profiles stored by this release, kept as fixtures: a later build must still read them
// (migrating them if the format changes), and this one reads them unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/CoreFreshLaunch.h"
#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/profile/ProfileFormat.h"
#include "platform/engine/Log.h"

namespace {

using profile::ProfileFormat;

std::string Fixture(std::string_view key) {
    const auto file =
        std::filesystem::path(GS_TEST_FIXTURES) / "profile-v1" / (std::string(key) + ".json");
    // Binary mode keeps the line ends as they are, which the comparison byte for byte needs. A
    // file that cannot be opened gives an empty string and no error here.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProfileFormatTest : public CoreFreshLaunch {
protected:
    // Writes the four records only and leaves the version key to the test.
    void StoreFixtures() {
        for (auto key : kKeys) Store().SetString(key, Fixture(key));
    }
    static constexpr std::string_view kKeys[] = {Profile::MainDataKey, Profile::PlayerDataKey,
                                                 Profile::LimitsDataKey, Profile::TimersDataKey};
};

TEST_F(ProfileFormatTest, AProfileOfThisReleaseLoadsCleanAndReadsBackByteForByte) {
    for (const bool withVersion : {true, false}) {
        SCOPED_TRACE(withVersion ? "version stored" : "stored before the version key");
        // Each round needs an empty store, or the second would still find the version key of the
        // first.
        prefs::Preferences::ResetToMemory();
        Relaunch();
        StoreFixtures();
        if (withVersion) Store().SetInt(ProfileFormat::kKey, 1);
        engine::Log::ClearCapture();

        Profile::CheckData();

        // The message after << is evaluated only on failure, when there is a first line to read.
        EXPECT_TRUE(engine::Log::Captured().empty()) << engine::Log::Captured().front().text;
        // In the second round no version was stored, so CheckData must have added it.
        EXPECT_EQ(Store().GetInt(ProfileFormat::kKey), ProfileFormat::kVersion);
        // Adds up to 355 coins.
        EXPECT_EQ(GameManager::PlayerCoins(), 8 * 40 + 28 + 7);
        EXPECT_EQ(GameManager::GetLevelScore(0, 7), 907);
        EXPECT_TRUE(GameManager::IsLevelUnlocked(1, 0));
        EXPECT_EQ(GameManager::GetSelectedCharacter(), Profile::CharacterType::Bob);
        EXPECT_EQ(GameManager::GetCharacter(Profile::CharacterType::Bob).selectedOutfitType,
                  Profile::OutfitType::Outfit3);
        EXPECT_EQ(GameManager::GameLanguage(), 14);
        EXPECT_EQ(Profile::DailyRewardsTimer(), "21.12.2026 18:30:05");
        // This build writes the records exactly as the release stored them.
        Profile::Save(true, true, true, true);
        for (auto key : kKeys) EXPECT_EQ(Store().GetString(key, ""), Fixture(key)) << key;
    }
}

TEST_F(ProfileFormatTest, ANewerFormatIsReadAsFarAsKnownAndItsVersionKept) {
    StoreFixtures();
    // One above the current version, which is 1, as the text of the expected warning shows.
    Store().SetInt(ProfileFormat::kKey, ProfileFormat::kVersion + 1);
    Profile::CheckData();
    EXPECT_TRUE(engine::Log::Contains("format version 2 is newer", engine::LogLevel::Warning));
    // Loading must not lower the stored number to the version this build knows, although the
    // record itself was read.
    EXPECT_EQ(Store().GetInt(ProfileFormat::kKey), ProfileFormat::kVersion + 1);
    EXPECT_EQ(GameManager::GetLevelScore(0, 7), 907);
}

}  // namespace
