#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreCases.h"
#include "platform/prefs/StoreTransaction.h"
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

// Another copy of the game (or a backup tool) holds the file's write lock: the frame loop
// goes on, the writes wait in memory and read back from there, and once the lock is gone they
// reach the file in their order. Before, each write stalled 250 ms and was then lost.
TEST_F(SqlitePreferencesStoreTest, WritesRefusedByALockAreHeldInMemoryAndSavedInOrderLater) {
    SqlitePreferencesStore::Options manual;
    manual.backgroundWorker = false;
    auto opened = SqlitePreferencesStore::OpenOrFallback(file, manual);
    auto* store = dynamic_cast<SqlitePreferencesStore*>(opened.get());
    ASSERT_NE(store, nullptr);
    store->SetString("MainData", "before");
    store->SetString("LimitsData", "limits");
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE");  // holds the write lock
        store->SetString("MainData", "won a level");
        store->SetInt("Tutorial", 2);
        store->DeleteKey("LimitsData");
        store->SetString("MainData", "won another");

        EXPECT_TRUE(store->IsProgressUnsaved());
        EXPECT_EQ(store->GetString("MainData"), "won another");
        EXPECT_EQ(store->GetInt("Tutorial"), 2);
        EXPECT_FALSE(store->HasKey("LimitsData"));
        const auto errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u) << "one line while the file refuses writes";
        EXPECT_NE(errors[0].find("cannot save \"MainData\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];

        store->Maintain();  // still locked: everything stays held
        EXPECT_TRUE(store->IsProgressUnsaved());
        other.Exec("ROLLBACK");
    }
    store->Maintain();

    EXPECT_FALSE(store->IsProgressUnsaved());
    EXPECT_TRUE(Log::Contains("takes writes again", engine::LogLevel::Info));
    EXPECT_EQ(ErrorLines().size(), 1u);
    opened.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("MainData"), "won another");
    EXPECT_EQ(reopened->GetInt("Tutorial"), 2);
    EXPECT_FALSE(reopened->HasKey("LimitsData"));
}

// A game that was killed never folded its WAL in; the next start does, before the first
// frame, so the WAL cannot grow from one killed run to the next.
TEST_F(SqlitePreferencesStoreTest, OpeningFoldsInTheWalAKilledGameLeftBehind) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = Open();
        for (int i = 0; i < 200; ++i) store->SetString("MainData", ProfileSizedText('a' + i % 26));
        _exit(0);  // as a kill: no destructor folds the WAL in
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::filesystem::path wal = file.string() + "-wal";
    ASSERT_GT(SizeOrZero(wal), 100u * 2048u);

    auto store = Open();

    EXPECT_EQ(SizeOrZero(wal), 0u);
    EXPECT_EQ(store->GetString("MainData"), ProfileSizedText('a' + 199 % 26));
    EXPECT_TRUE(ErrorLines().empty());
}

// Everything is read once at open: a page damaged under the open store changes nothing the
// game reads, so defaults are never written over progress because a read failed.
TEST_F(SqlitePreferencesStoreTest, ReadsComeFromMemoryAfterOpen) {
    auto store = Open();
    store->SetString("MainData", "progress");
    store->Checkpoint();
    std::string damaged = ReadBytes(file);
    damaged.replace(4096, 4096, 4096, '\xAA');
    WriteBytes(file, damaged);
    OtherConnection(file).Exec("CREATE TABLE elsewhere (x)");

    EXPECT_EQ(store->GetString("MainData"), "progress");
    EXPECT_TRUE(ErrorLines().empty());
}

// Writes within a transaction reach the file as one: another connection sees none of them
// until the transaction ends.
TEST_F(SqlitePreferencesStoreTest, ATransactionReachesTheFileWhole) {
    auto store = Open();
    store->SetInt("coins", 1);
    {
        StoreTransaction booking(*store);
        store->SetInt("coins", 2);
        {
            StoreTransaction nested(*store);
            store->SetInt("experience", 2);
        }
        EXPECT_EQ(store->GetInt("coins"), 2) << "the game reads its own writes at once";
        auto other = SqlitePreferencesStore::OpenOrFallback(file);
        EXPECT_EQ(other->GetInt("coins"), 1);
        EXPECT_FALSE(other->HasKey("experience"));
    }
    auto other = SqlitePreferencesStore::OpenOrFallback(file);
    EXPECT_EQ(other->GetInt("coins"), 2);
    EXPECT_EQ(other->GetInt("experience"), 2);
}

}  // namespace
}  // namespace prefs::testing
