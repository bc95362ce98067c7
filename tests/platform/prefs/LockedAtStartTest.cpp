// The profile file is locked by another program when the game starts. The game starts with
// what it can read, holds its writes, and once the file opens saves them, but only over
// records that did not change meanwhile; otherwise both are kept. Before, the whole run's
// progress stayed in memory and was lost at exit, although the lock cleared early.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsTestHelpers.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "support/TempFolder.h"

namespace prefs::testing {
namespace {

using engine::Log;

// Another program's connection to the profile.
class Holder {
public:
    explicit Holder(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~Holder() { Let(); }
    void Exec(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }
    void Let() {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

struct LockedStart {
    const char* what;
    const char* lock;                      // what the other program runs to hold the file
    bool readable;                         // this run can still read the file
    const char* changeMeanwhile;           // what it changes before it lets go; nullptr: nothing
    bool retriedDuringPlay;                // else the lock clears only as the game closes
    const char* mainOnFile;                // MainData on file afterwards
    std::optional<std::string> keptAside;  // this run's MainData kept beside it
};

const LockedStart kCases[] = {
    {"a write lock that clears during play", "BEGIN IMMEDIATE", true, nullptr, true, "won level 3",
     std::nullopt},
    {"a write lock that clears as the game closes", "BEGIN IMMEDIATE", true, nullptr, false,
     "won level 3", std::nullopt},
    {"a write lock whose holder changes the profile", "BEGIN IMMEDIATE", true,
     "UPDATE preferences SET value = 'the other copy won' WHERE key = 'MainData'", true,
     "the other copy won", "won level 3"},
    {"a lock that keeps readers out too", "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", false,
     nullptr, true, "at start", "won level 3"},
};

TEST(LockedAtStart, TheRunsProgressIsSavedOnceTheFileOpensAndNothingChangedIsOverwritten) {
    for (const LockedStart& c : kCases) {
        SCOPED_TRACE(c.what);
        Log::SetEcho(false);
        Log::ClearCapture();
        testsupport::TempFolder folder;
        const auto file = folder / "profile.db";
        {
            auto earlier = SqlitePreferencesStore::OpenOrFallback(file);
            earlier->SetString("MainData", "at start");
            earlier->SetString("LimitsData", "limits");
        }
        Holder other(file);
        other.Exec(c.lock);
        if (!c.readable) other.Exec("SELECT count(*) FROM preferences");  // takes the lock

        SqlitePreferencesStore::Options manual;
        manual.backgroundWorker = false;
        auto opened = SqlitePreferencesStore::OpenOrFallback(file, manual);
        auto* store = dynamic_cast<SqlitePreferencesStore*>(opened.get());
        ASSERT_NE(store, nullptr) << "no fallback to memory for a lock";
        EXPECT_EQ(store->GetString("MainData"),
                  c.readable ? std::optional<std::string>("at start") : std::nullopt);
        EXPECT_TRUE(store->IsProgressUnsaved());
        ASSERT_EQ(ErrorLines().size(), 1u);
        EXPECT_NE(ErrorLines()[0].find("is locked by another program"), std::string::npos);

        store->SetString("MainData", "won level 3");
        store->Maintain();  // still locked: held
        EXPECT_TRUE(store->IsProgressUnsaved());
        if (c.changeMeanwhile) {
            other.Exec(c.changeMeanwhile);
            other.Exec("COMMIT");
        }
        other.Let();

        if (c.retriedDuringPlay) {
            store->Maintain();
            EXPECT_EQ(store->IsProgressUnsaved(), c.keptAside.has_value())
                << "progress kept aside is not saved where the next run reads it";
            EXPECT_EQ(Log::Contains("changed while it was locked", engine::LogLevel::Error),
                      c.keptAside.has_value());
            store->SetString("LimitsData", "a later change");
        }
        opened.reset();

        auto reopened = SqlitePreferencesStore::OpenOrFallback(file, manual);
        EXPECT_EQ(reopened->GetString("MainData"), c.mainOnFile);
        const auto aside =
            std::string("MainData") + std::string(SqlitePreferencesStore::kAsideSuffix);
        EXPECT_EQ(reopened->GetString(aside), c.keptAside);
        if (c.retriedDuringPlay) {
            // A later change follows the first: saved, or kept aside with it.
            const auto limits =
                c.keptAside ? "LimitsData" + std::string(SqlitePreferencesStore::kAsideSuffix)
                            : std::string("LimitsData");
            EXPECT_EQ(reopened->GetString(limits), "a later change");
            if (c.keptAside) {
                EXPECT_EQ(reopened->GetString("LimitsData"), "limits");
            }
        }
    }
}

// Each run that found the file changed keeps its progress under a suffix of its own.
TEST(LockedAtStart, ASecondRunKeptAsideDoesNotOverwriteTheFirst) {
    Log::SetEcho(false);
    testsupport::TempFolder folder;
    const auto file = folder / "profile.db";
    SqlitePreferencesStore::OpenOrFallback(file)->SetString("MainData", "at start");
    SqlitePreferencesStore::Options manual;
    manual.backgroundWorker = false;
    for (const char* run : {"first run", "second run"}) {
        Holder other(file);
        other.Exec("BEGIN IMMEDIATE");
        auto store = SqlitePreferencesStore::OpenOrFallback(file, manual);
        store->SetString("MainData", run);
        other.Exec(std::string("UPDATE preferences SET value = 'changed during the ") + run +
                   "' WHERE key = 'MainData'");
        other.Exec("COMMIT");
    }
    auto reopened = SqlitePreferencesStore::OpenOrFallback(file, manual);
    const std::string suffix(SqlitePreferencesStore::kAsideSuffix);
    EXPECT_EQ(reopened->GetString("MainData"), "changed during the second run");
    EXPECT_EQ(reopened->GetString("MainData" + suffix), "first run");
    EXPECT_EQ(reopened->GetString("MainData" + suffix + ".2"), "second run");
}

}  // namespace
}  // namespace prefs::testing
