/*
 * Covers the leaderboard store, sign-in and score reports, the install referrer and the settings
 * reader. Store tests open a database file in a temporary folder and look at both the scores and
 * the captured log, since a file that cannot be used is replaced by a store in memory and an error
 * entry. Sign-in and referrer answers arrive on other threads, so JoinAll comes before their
 * results are read. The services are configured through static calls, which is why tests put them
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/engine/Log.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/InstallReferrer.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/sdk/SqliteLeaderboardStore.h"
#include "support/TempFolder.h"

namespace {

// Starts each test with an empty log capture, so that Contains finds only what this test caused,
// and with game services reset on both sides.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
        sdk::GameServices::Reset();
    }
    void TearDown() override { sdk::GameServices::Reset(); }
};

TEST_F(GameServicesTest, LeaderboardKeepsEachPlayersBestInTheProfileFile) {
    testsupport::TempFolder folder;
    {
        auto store = sdk::SqliteLeaderboardStore::OpenOrFallback(folder / "profile.db");
        store->Submit("exp", "Player", 120);
        store->Submit("exp", "Player", 90);  // a lower score keeps the best
        store->Submit("exp", "Rival", 300);
        store->Submit("other", "Player", 5);
    }
    auto reopened = sdk::SqliteLeaderboardStore::OpenOrFallback(folder / "profile.db");
    // Highest first, one entry per player: 120 stays although 90 came later, and the 5 on the
    // other board does not appear.
    EXPECT_EQ(reopened->Best("exp", 10),
              (std::vector<sdk::LeaderboardEntry>{{"Rival", 300}, {"Player", 120}}));
    EXPECT_EQ(reopened->Best("exp", 1).size(), 1u);
    // An entry here would mean that one of the two opens had trouble and the scores might not be
    // in the file.
    EXPECT_FALSE(engine::Log::Contains("Leaderboard"));
}

TEST_F(GameServicesTest, ADamagedFileIsLeftAloneAndScoresStayInMemory) {
    testsupport::TempFolder folder;
    const std::string junk(4096, 'x');
    // The temporary stream is destroyed at the end of this statement, so all 4096 bytes are on
    // disk before the store opens the file.
    std::ofstream(folder / "profile.db", std::ios::binary) << junk;
    auto store = sdk::SqliteLeaderboardStore::OpenOrFallback(folder / "profile.db");
    EXPECT_TRUE(store->Submit("exp", "Player", 7));
    EXPECT_EQ(store->Best("exp", 5).size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("kept in memory", engine::LogLevel::Error));
    std::ifstream in(folder / "profile.db", std::ios::binary);
    // The whole content is compared, because the store must neither repair nor replace a file it
    // cannot read.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

// Runs `check` as a user whom file permissions stop: this one, or nobody when run as root
// (in a child process, which then reports through its exit code).
bool AsUserStoppedByPermissions(const std::function<bool()>& check) {
    // Root may write to a file whatever its mode bits say, so as root the check would prove
    // nothing.
    if (getuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0;
        // _exit ends the child at once, without the exit handlers and stream buffers it copied
        // from the test program. A failed drop of rights counts as a failed check.
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    // False also when fork failed (child is -1) or when a signal ended the child, since WIFEXITED
    // is then false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(GameServicesTest, AReadOnlyFileIsNamedAsSuchNotAsDamaged) {
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    sdk::SqliteLeaderboardStore::OpenOrFallback(file)->Submit("exp", "Player", 7);
    // The child may run as another user, who must still be able to enter the folder; only the file
    // itself is to refuse writing.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    std::filesystem::permissions(file, std::filesystem::perms(0444));

    EXPECT_TRUE(AsUserStoppedByPermissions([&] {
        // As root this runs in a child with its own copy of the log, so the log has to be
        // inspected inside the lambda. Only the bool gets back to the test.
        engine::Log::ClearCapture();
        auto store = sdk::SqliteLeaderboardStore::OpenOrFallback(file);
        return engine::Log::Contains("(the file is read-only)", engine::LogLevel::Error) &&
               !engine::Log::Contains("damaged") && store->Submit("exp", "Player", 9);
    }));
}

TEST_F(GameServicesTest, SignInAnswersFromAnotherThreadAndGatesScoreReports) {
    // Starts as true so that the refusal is seen as a change. It is read right after the call, so
    // the callback has to run before ReportScore returns.
    bool stored = true;
    sdk::GameServices::ReportScore(10, "exp", [&](bool ok) { stored = ok; });
    EXPECT_FALSE(stored) << "nobody signed in yet";
    sdk::GameServices::Activate();
    std::atomic<int> status{-1};
    sdk::GameServices::Authenticate(true,
                                    [&](sdk::SignInStatus s) { status = static_cast<int>(s); });
    // The callback writes to status, a local of this test; after the join it has run and the
    // signed-in state can be relied on.
    sdk::GameServices::JoinAll();
    EXPECT_EQ(status, 0);
    sdk::GameServices::ReportScore(10, "exp", [&](bool ok) { stored = ok; });
    EXPECT_TRUE(stored);
    EXPECT_EQ(sdk::GameServices::BestScores("exp", 3),
              (std::vector<sdk::LeaderboardEntry>{{"Player", 10}}));
}

TEST_F(GameServicesTest, AFailingSignInAnswersFailure) {
    sdk::GameServices::Configure(nullptr, false, "Player");
    sdk::GameServices::Activate();
    std::atomic<int> status{-1};
    sdk::GameServices::Authenticate(true,
                                    [&](sdk::SignInStatus s) { status = static_cast<int>(s); });
    sdk::GameServices::JoinAll();
    EXPECT_NE(status, 0);
    // A refused sign-in must leave the gate for score reports shut.
    EXPECT_FALSE(sdk::GameServices::IsSignedIn());
}

TEST(InstallReferrer, WithoutAStoreItAnswersFailureAndWithASettingItsValues) {
    sdk::InstallReferrer::Configure(std::nullopt);
    const auto none = sdk::InstallReferrer::Answer();
    EXPECT_FALSE(none.isSuccess);
    EXPECT_EQ(none.error, sdk::InstallReferrer::kNotFromAStore);

    sdk::ReferrerSetting setting;
    setting.referrer = "utm_source=test";
    setting.version = "1.2";
    setting.instant = true;
    setting.installBeginSeconds = 1584094210;  // 2020-03-13 10:10:10 UTC
    sdk::InstallReferrer::Configure(setting);
    sdk::ReferrerDetails heard;
    sdk::InstallReferrer::GetReferrerDetails([&](const sdk::ReferrerDetails& d) { heard = d; });
    sdk::InstallReferrer::JoinAll();
    EXPECT_TRUE(heard.isSuccess);
    EXPECT_EQ(heard.installReferrer, "utm_source=test");
    EXPECT_TRUE(heard.googlePlayInstant);
    EXPECT_EQ(heard.installBeginTimestampSeconds.year, 2020);
    // The click time was never set, and it must read as zero instead of as a date in 1970.
    EXPECT_TRUE(heard.referrerClickTimestampSeconds.IsZero()) << "0 seconds is no value";
    sdk::InstallReferrer::Configure(std::nullopt);
}

TEST(SdkSettings, AWrongTypeKeepsTheDefaultAndNeverShowsTheValue) {
    engine::Log::ClearCapture();
    engine::Log::SetEcho(false);
    // One wrong entry must not spoil the others: the number given as appKey and the text given as
    // videoSeconds leave the defaults, fillRate 3.5 comes out as 1.0, and the later sections are
    // still read.
    const auto s = sdk::SdkSettings::FromText(
        R"({"ads": {"appKey": 12345678901234, "fillRate": 3.5, "videoSeconds": "long"},
            "gameServices": {"leaderboardId": "board"}, "installReferrer": {"referrer": "r"}})");
    EXPECT_EQ(s.adAppKey, "");
    EXPECT_EQ(s.adFillRate, 1.0);
    EXPECT_EQ(s.adVideoSeconds, 15.0);
    EXPECT_EQ(s.leaderboardId, "board");
    ASSERT_TRUE(s.installReferrer);
    EXPECT_EQ(s.installReferrer->referrer, "r");
    EXPECT_TRUE(engine::Log::Contains("ads.appKey has the wrong type", engine::LogLevel::Error));
    // The log names the setting by its path but not its content, because a key could end up there.
    EXPECT_FALSE(engine::Log::Contains("12345678901234"));
}

// Reads the real settings from the content folder, so an edit there that makes the reader log
// something fails this test.
TEST(SdkSettings, TheGameSettingsFileReadsClean) {
    engine::Log::ClearCapture();
    engine::Log::SetEcho(false);
    const auto s = sdk::SdkSettings::Load(std::filesystem::path(GS_CONTENT_DIR) / "settings.json");
    EXPECT_EQ(s.adAppKey.size(), 48u);
    EXPECT_FALSE(s.leaderboardId.empty());
    EXPECT_FALSE(s.installReferrer) << "the desktop game was not installed from a store";
    EXPECT_TRUE(engine::Log::Captured().empty());
}

}  // namespace
