#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using engine::Log;

// A second connection to the profile, as another running copy of the game would hold.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(db_); }
    void Exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    std::unique_ptr<PreferencesStore> Open() {
        return SqlitePreferencesStore::OpenOrFallback(file);
    }

    testsupport::TempFolder folder;
    std::filesystem::path file = folder / "profile.db";
};

TEST_F(SqlitePreferencesStoreTest, ValuesSurviveClosingAndReopening) {
    for (const StoreCase& storeCase : StoreCases()) {
        SCOPED_TRACE(storeCase.name);
        std::filesystem::remove(file);
        ApplySteps(storeCase, *Open());
        ExpectValues(storeCase, *Open());
    }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SqlitePreferencesStoreTest, ClosingFoldsTheWalIntoTheMainFile) {
    Open()->SetString("MainData", ProfileSizedText());
    EXPECT_TRUE(SqliteCompanions(file).empty());
    EXPECT_EQ(Open()->GetString("MainData"), ProfileSizedText());
}

TEST_F(SqlitePreferencesStoreTest, CheckpointLeavesTheDataInTheMainFileAndTheWalEmpty) {
    auto store = Open();
    for (int i = 0; i < 100; ++i) store->SetString("key" + std::to_string(i), ProfileSizedText());
    store->SetInt("Tutorial", 3);
    const std::filesystem::path wal = file.string() + "-wal";
    ASSERT_GT(SizeOrZero(wal), 100u * 2048u) << "writes should go to the WAL until a checkpoint";

    store->Checkpoint();

    EXPECT_EQ(SizeOrZero(wal), 0u);
    EXPECT_EQ(store->GetInt("Tutorial"), 3);
    // The main file alone, without its WAL, holds everything written so far.
    testsupport::TempFolder elsewhere;
    std::filesystem::copy_file(file, elsewhere / "profile.db");
    auto copy = SqlitePreferencesStore::OpenOrFallback(elsewhere / "profile.db");
    EXPECT_EQ(copy->GetString("key99"), ProfileSizedText());
    EXPECT_EQ(copy->GetInt("Tutorial"), 3);
    // And the store goes on writing after the checkpoint.
    store->SetInt("Tutorial", 4);
    EXPECT_EQ(store->GetInt("Tutorial"), 4);
    EXPECT_TRUE(ErrorLines().empty());
}

struct FailedWrite {
    const char* name;
    std::function<void(PreferencesStore&)> write;
    const char* line;
};

TEST_F(SqlitePreferencesStoreTest, AFailedWriteLogsOneLineWithItsKeyAndTheStoreGoesOn) {
    const FailedWrite writes[] = {
        {"text", [](PreferencesStore& s) { s.SetString("MainData", "{}"); },
         "cannot save \"MainData\""},
        {"integer", [](PreferencesStore& s) { s.SetInt("Tutorial", 2); },
         "cannot save \"Tutorial\""},
        {"delete", [](PreferencesStore& s) { s.DeleteKey("LimitsData"); },
         "cannot delete \"LimitsData\""},
        {"delete all", [](PreferencesStore& s) { s.DeleteAll(); }, "cannot delete all keys"},
    };
    auto store = Open();
    store->SetString("MainData", "before");
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE");  // holds the write lock past the busy timeout
        for (const FailedWrite& failed : writes) {
            SCOPED_TRACE(failed.name);
            Log::ClearCapture();
            EXPECT_NO_THROW(failed.write(*store));
            failed.write(*store);
            const auto errors = ErrorLines();
            ASSERT_EQ(errors.size(), 2u) << "one line per failed write";
            EXPECT_NE(errors[0].find(failed.line), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        }
        EXPECT_EQ(store->GetString("MainData"), "before");
        other.Exec("ROLLBACK");
    }
    Log::ClearCapture();
    store->SetString("MainData", "after");
    EXPECT_EQ(store->GetString("MainData"), "after");
    EXPECT_TRUE(ErrorLines().empty());
}

// Defaults that the game writes after a failed read must never replace the stored profile.
TEST_F(SqlitePreferencesStoreTest, AFailedReadKeepsTheRestOfTheRunInMemory) {
    auto store = Open();
    store->SetString("MainData", "progress");
    store->Checkpoint();
    // Damage the table's page under the open store, and have another connection change the
    // file so that the store reads that page again.
    const std::string intact = ReadBytes(file);
    std::string damaged = intact;
    damaged.replace(4096, 4096, 4096, '\xAA');
    WriteBytes(file, damaged);
    OtherConnection(file).Exec("CREATE TABLE elsewhere (x)");

    EXPECT_EQ(store->GetString("MainData"), std::nullopt);
    store->SetString("MainData", "defaults");
    EXPECT_EQ(store->GetString("MainData"), "defaults");

    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot read \"MainData\""), std::string::npos) << errors[0];
    // Nothing of this run reached the file: once repaired it still holds the progress.
    WriteBytes(file, intact);
    store.reset();
    EXPECT_EQ(Open()->GetString("MainData"), "progress");
}

}  // namespace
}  // namespace prefs::testing
