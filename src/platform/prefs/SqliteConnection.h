#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/PendingWrite.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/StoredValue.h"

namespace prefs {

// One connection to the profile file, with the statements of the preferences table
// prepared. Each method answers the reason it failed, or nothing.
class SqliteConnection {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    SqliteConnection() = default;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::string Open(const std::filesystem::path& file, int busyTimeoutMs);
    // Reading only: the file is neither created nor changed.
    std::string OpenReadOnly(const std::filesystem::path& file, int busyTimeoutMs);
    void Close();
    void SetBusyTimeout(int ms);
    sqlite3* db() const { return db_.get(); }
    bool IsOpen() const { return db_ != nullptr; }
    // The last failure came from another connection's lock, not from the file itself.
    bool Busy() const;

    std::string Exec(const char* sql);
    // Runs a statement that answers with one text.
    std::string QueryText(const char* sql, std::string& answer);
    std::string PrepareStatements();
    std::string ReadAll(Values& into);
    // The batch in one transaction: all of it, or (rolled back) none of it.
    std::string Write(const PendingBatch& batch);
    // A write that is rolled back: proves the file, its folder (for the WAL) and its lock can
    // be used now.
    std::string ProbeWrite();

private:
    std::string Open(const std::filesystem::path& file, int busyTimeoutMs, int flags);
    struct DatabaseCloser {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::string Step(SqliteStatement& statement);
    std::string Error() const;

    // Finalised before the database closes: members are destroyed in reverse order.
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace prefs
