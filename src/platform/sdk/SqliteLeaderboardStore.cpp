/*
 * Keeps each player's best score per leaderboard in an SQLite table. OpenOrFallback opens the
 * file, checks it, and only then creates the table; if a step fails, it logs the reason, closes
 * the connection and hands out an in-memory store instead, so the caller gets a store either way.
 * Submit and Best each prepare a statement of their own on the shared connection, which the store
 * owns and closes in its destructor.
 */
#include "platform/sdk/SqliteLeaderboardStore.h"

#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/sdk/MemoryLeaderboardStore.h"

namespace sdk {

namespace {
// Checkpoints belong to the preferences store, between frames: none from this connection.
constexpr const char* kSchema =
    "PRAGMA wal_autocheckpoint=0;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    " leaderboard TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY (leaderboard, player));";

// Finalises a statement however the function that prepared it ends.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // When preparing fails, `stmt` stays null; callers test it before binding or stepping.
    // Finalising null does nothing, so the destructor needs no test.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Text(int index, std::string_view text) const {
        // The length is passed because a string_view need not end in a zero byte, and
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
};
// Why the file cannot hold the scores, or nothing. A read-only file is named as such: it is
// the player's to fix, and nothing is wrong with it.
std::string WhyUnusable(sqlite3* db) {
    // Opening for reading and writing can still succeed on a write-protected file, since SQLite
    // then falls back to read-only; hence the explicit question.
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    Statement check(db, "PRAGMA quick_check(1)");
    // The message is copied into the returned string before `check` is finalised. The argument 1
    // makes the check stop at the first problem, so one row is enough.
    if (!check.stmt || sqlite3_step(check.stmt) != SQLITE_ROW) return sqlite3_errmsg(db);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (verdict && std::string_view(verdict) == "ok") return {};
    return std::string("the file is damaged: ") + (verdict ? verdict : "no verdict");
}
}  // namespace

std::unique_ptr<LeaderboardStore> SqliteLeaderboardStore::OpenOrFallback(
    const std::filesystem::path& file) {
    std::error_code ignored;
    // A failure here needs no handling of its own: without the folder the open below fails and is
    // logged.
    std::filesystem::create_directories(file.parent_path(), ignored);
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened == SQLITE_OK) {
        // The file is shared with another connection, so wait up to 200 ms for a lock before
        // giving up.
        sqlite3_busy_timeout(db, 200);
        // A damaged file is left exactly as it is: check before writing anything to it.
        std::string reason = WhyUnusable(db);
        if (reason.empty()) {
            char* error = nullptr;
            if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) == SQLITE_OK)
                return std::unique_ptr<LeaderboardStore>(new SqliteLeaderboardStore(db));
            // SQLite allocated this message, so it is copied first and then released with
            // sqlite3_free.
            reason = error ? error : "unknown error";
            sqlite3_free(error);
        }
        engine::Log::Error("Leaderboard: " + file.string() + " cannot hold the scores (" + reason +
                           "); scores are kept in memory for this run");
    } else {
        engine::Log::Error("Leaderboard: cannot open " + file.string() + " (" +
                           sqlite3_errstr(opened) + "); scores are kept in memory for this run");
    }
    // A failed open can also leave a handle that must be closed; closing null does nothing.
    sqlite3_close_v2(db);
    return std::make_unique<MemoryLeaderboardStore>();
}

SqliteLeaderboardStore::~SqliteLeaderboardStore() {
    sqlite3_close_v2(db_);
}

bool SqliteLeaderboardStore::Submit(std::string_view leaderboard, std::string_view player,
                                    std::int64_t score) {
    // The primary key allows one row per leaderboard and player, and a conflict keeps the higher
    // score. With 500 stored, submitting 300 leaves 500 and submitting 700 stores 700; both return
    // true.
    Statement s(
        db_,
        "INSERT INTO leaderboard_scores (leaderboard, player, score) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (leaderboard, player) DO UPDATE SET score = MAX(score, excluded.score)");
    if (!s.stmt) return false;
    s.Text(1, leaderboard);
    s.Text(2, player);
    sqlite3_bind_int64(s.stmt, 3, score);
    if (sqlite3_step(s.stmt) == SQLITE_DONE) return true;
    engine::Log::Error(std::string("Leaderboard: a score could not be stored: ") +
                       sqlite3_errmsg(db_));
    return false;
}

std::vector<LeaderboardEntry> SqliteLeaderboardStore::Best(std::string_view leaderboard,
                                                           int count) const {
    std::vector<LeaderboardEntry> entries;
    // Equal scores are ordered by player name, so the order is the same on each call. SQLite reads
    // a negative limit as no limit.
    Statement s(db_,
                "SELECT player, score FROM leaderboard_scores WHERE leaderboard = ?1"
                " ORDER BY score DESC, player LIMIT ?2");
    if (!s.stmt) return entries;
    s.Text(1, leaderboard);
    sqlite3_bind_int(s.stmt, 2, count);
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        const auto* player = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        entries.push_back({player ? player : "", sqlite3_column_int64(s.stmt, 1)});
    }
    return entries;
}

}  // namespace sdk
