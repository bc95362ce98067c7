// Values another program left in the profile file in SQL kinds the game never writes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "core/CoreFreshLaunch.h"
#include "core/Profile.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/TempFolder.h"

namespace {

using prefs::StoredValue;

class ProfileStoredKindsTest : public CoreFreshLaunch {
protected:
    // Stores `value` under `key` in the file by SQL, as another program would.
    void StoreBySql(const char* key, const char* valueSql) {
        prefs::SqlitePreferencesStore::OpenOrFallback(file);  // creates the table
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string sql = std::string("INSERT INTO preferences (key, value) VALUES ('") +
                                key + "', " + valueSql + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    void Launch() {
        Relaunch();
        prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file));
        engine::Log::ClearCapture();
        Profile::CheckData();
    }

    testsupport::TempFolder folder;
    std::filesystem::path file = folder / "profile.db";
};

TEST_F(ProfileStoredKindsTest, ARealOrBinaryValueIsKeptByteForByteAndNamedInTheLine) {
    const struct {
        const char* what;
        const char* sql;
        StoredValue kept;
        const char* found;
    } cases[] = {
        {"a real number", "0.1", {StoredValue::Kind::Real, "0.1"}, "found the real number 0.1"},
        {"a huge real number",
         "1.7976931348623157e308",
         {StoredValue::Kind::Real, "1.7976931348623157e+308"},
         "the real number 1.79769"},
        {"binary data",
         "x'00FF10'",
         {StoredValue::Kind::Blob, std::string("\0\xFF\x10", 3)},
         "found binary data of 3 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        StoreBySql("LimitsData", c.sql);

        Launch();

        EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1);
        EXPECT_EQ(Store().GetStored("LimitsData.unreadable"), c.kept);
        ASSERT_EQ(engine::Log::Count("\"LimitsData\""), 1u);
        EXPECT_TRUE(engine::Log::Contains(c.found, engine::LogLevel::Error));
        // Kept in the file too, of its own kind.
        Launch();
        EXPECT_EQ(Store().GetStored("LimitsData.unreadable"), c.kept);
    }
}

// A whole valid record stored as a blob (as some tools write text) is read as that text:
// the player keeps the coins.
TEST_F(ProfileStoredKindsTest, ABlobHoldingValidTextIsReadAsTheText) {
    StoreBySql("MainData", "CAST('{\"coins\":1234,\"experience\":99}' AS BLOB)");
    Launch();
    EXPECT_EQ(Profile::Coins(), 1234);
    EXPECT_EQ(Profile::Experience(), 99);
    EXPECT_FALSE(Store().HasKey("MainData.unreadable"));
    EXPECT_EQ(engine::Log::Count("Profile"), 0u);
}

}  // namespace
