#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqliteStatement.h"

namespace prefs {

// The player's profile in an SQLite file: one row per key, each write committed on its own
// in WAL mode with synchronous=NORMAL, so a killed game keeps every finished write. The WAL
// is only folded into the main file by Checkpoint() (scene switches, exit), never during a
// frame. Write failures are logged, never thrown into the game.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // The store for `file`, creating its folder and the file when missing. A file that is
    // not a usable database gets one error line and an in-memory store instead, and is left
    // exactly as it was.
    static std::unique_ptr<PreferencesStore> OpenOrFallback(const std::filesystem::path& file);

    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;
    ~SqlitePreferencesStore() override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Moves the WAL into the main file and truncates it.
    void Checkpoint() override;

    using PreferencesStore::GetInt;
    using PreferencesStore::GetString;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    explicit SqlitePreferencesStore(std::filesystem::path file);
    // Empty when the file is ready for use, else the reason it is not.
    std::string Open();
    std::string CreateFolder();
    std::string OpenFile();
    std::string CheckContents();
    std::string CreateSchema();
    std::string PrepareStatements();
    std::string UseWal();
    std::string ProbeWrite();
    std::string Exec(const char* sql);
    // Runs a statement that answers with one text.
    std::string QueryText(const char* sql, std::string& answer);

    // Steps the key's lookup and hands a found row to `onRow`.
    template <class OnRow>
    void Find(std::string_view key, OnRow onRow) const;
    // Steps a bound write; a failure logs "Preferences: <failure> <file> (<reason>)".
    void Run(SqliteStatement& statement, std::string_view failure);

    std::filesystem::path file_;
    bool ready_ = false;  // Open() succeeded: the file is ours to checkpoint
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    // Set once a read of the file fails: from then on this run keeps its progress here, so
    // defaults written after a failed read can never replace what the file holds.
    mutable std::unique_ptr<MemoryPreferencesStore> afterReadFailure_;
};

}  // namespace prefs
