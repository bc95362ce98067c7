/*
 * Runs the SQL of the preferences table over one SQLite handle and turns failures into message
 * text, an empty string meaning success. Open comes first, then PrepareStatements once the table
 * exists, because Write and ProbeWrite step the statements it prepares. ReadAll and QueryText
 * prepare their own, so a read-only connection can do without that call.
 */
#include "platform/prefs/SqliteConnection.h"

#include <array>
#include <utility>

namespace prefs {
namespace {

// Updates in place: the row keeps its rowid, so the key index is not rewritten on every save.
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, value FROM preferences";

}  // namespace

std::string SqliteConnection::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    return Open(file, busyTimeoutMs, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::string SqliteConnection::OpenReadOnly(const std::filesystem::path& file, int busyTimeoutMs) {
    return Open(file, busyTimeoutMs, SQLITE_OPEN_READONLY);
}

std::string SqliteConnection::Open(const std::filesystem::path& file, int busyTimeoutMs,
                                   int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Owned before the check: SQLite usually hands back a handle even when opening fails, and that
    // handle holds the message and must still be closed. It is null only when there was no memory
    // for it.
    db_.reset(raw);
    if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    SetBusyTimeout(busyTimeoutMs);
    return {};
}

void SqliteConnection::Close() {
    // Statements go first, since sqlite3_close_v2 keeps the connection alive until its last
    // statement is finalised.
    for (SqliteStatement* statement : {&upsert_, &delete_, &deleteAll_}) statement->Finalize();
    db_.reset();
}

bool SqliteConnection::Busy() const {
    if (!db_) return false;
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    const int code = sqlite3_errcode(db_.get()) & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void SqliteConnection::SetBusyTimeout(int ms) {
    sqlite3_busy_timeout(db_.get(), ms);
}

std::string SqliteConnection::Error() const {
    return sqlite3_errmsg(db_.get());
}

std::string SqliteConnection::Exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    return Error();
}

std::string SqliteConnection::QueryText(const char* sql, std::string& answer) {
    SqliteStatement statement;
    if (statement.Prepare(db_.get(), sql) != SQLITE_OK || statement.Step() != SQLITE_ROW)
        return Error();
    answer = statement.ColumnText(0);
    return {};
}

std::string SqliteConnection::PrepareStatements() {
    const std::array<std::pair<SqliteStatement*, const char*>, 3> statements{{
        {&upsert_, kUpsert},
        {&delete_, kDelete},
        {&deleteAll_, kDeleteAll},
    }};
    for (auto [statement, sql] : statements)
        if (statement->Prepare(db_.get(), sql) != SQLITE_OK) return Error();
    return {};
}

std::string SqliteConnection::ReadAll(Values& into) {
    SqliteStatement select;
    if (select.Prepare(db_.get(), kSelectAll) != SQLITE_OK) return Error();
    // Rows read before a failure stay in the map, so a caller that gets a reason back must not
    // take it as complete.
    int rc = SQLITE_ROW;
    while ((rc = select.Step()) == SQLITE_ROW) into[select.ColumnText(0)] = select.ColumnStored(1);
    return rc == SQLITE_DONE ? std::string() : Error();
}

std::string SqliteConnection::Step(SqliteStatement& statement) {
    const int rc = statement.Step();
    // The message is copied before Reset touches the statement; without Reset it would refuse the
    // next write's bindings.
    std::string reason = rc == SQLITE_DONE ? std::string() : Error();
    statement.Reset();
    return reason;
}

std::string SqliteConnection::Write(const PendingBatch& batch) {
    // IMMEDIATE takes the write lock up front, so another writer is met here and not halfway
    // through the batch.
    if (std::string reason = Exec("BEGIN IMMEDIATE"); !reason.empty()) return reason;
    std::string reason;
    for (const PendingWrite& write : batch) {
        switch (write.op) {
            case PendingWrite::Op::Set:
                upsert_.BindText(1, write.key);
                upsert_.BindStored(2, write.value);
                reason = Step(upsert_);
                break;
            case PendingWrite::Op::Delete:
                delete_.BindText(1, write.key);
                reason = Step(delete_);
                break;
            case PendingWrite::Op::DeleteAll:
                reason = Step(deleteAll_);
                break;
        }
        if (!reason.empty()) break;
    }
    if (reason.empty()) reason = Exec("COMMIT");
    // After some errors, such as a full disk, SQLite may already have rolled back and returned to
    // autocommit; a COMMIT refused as busy leaves the transaction open.
    if (!reason.empty() && !sqlite3_get_autocommit(db_.get())) Exec("ROLLBACK");
    return reason;
}

std::string SqliteConnection::ProbeWrite() {
    if (std::string reason = Exec("BEGIN IMMEDIATE"); !reason.empty()) return reason;
    upsert_.BindText(1, "");
    upsert_.BindInt(2, 0);
    std::string reason = Step(upsert_);
    Exec("ROLLBACK");
    return reason;
}

}  // namespace prefs
