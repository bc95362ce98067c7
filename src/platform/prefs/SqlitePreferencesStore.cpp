#include "platform/prefs/SqlitePreferencesStore.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/engine/Log.h"

namespace prefs {
namespace {

using engine::Log;

// Long enough to ride out another connection's write, short enough not to stall the game.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
// The value column has no declared type, so SQLite keeps a text "42" a text and an
// integer an integer.
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";
// Updates in place: the row keeps its rowid, so the key index is not rewritten on every save.
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";

// Looked at before SQLite sees the file: SQLite may replay a stray journal into a file
// before it finds out that the file is no database, and a damaged profile must stay as it is.
std::string CheckHeader(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return "not a regular file";
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return {};  // an empty file is a new database
    static constexpr char kMagic[] = "SQLite format 3";
    std::array<char, sizeof kMagic> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return "file cannot be read";
    in.read(header.data(), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
        std::memcmp(header.data(), kMagic, sizeof kMagic) != 0)
        return "file is not a database";
    return {};
}

}  // namespace

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::OpenOrFallback(
    const std::filesystem::path& file) {
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file));
    if (std::string reason = store->Open(); !reason.empty()) {
        Log::Error(
            fmt::format("Preferences: cannot use {} ({}); progress is kept in memory for this run",
                        file.string(), reason));
        return std::make_unique<MemoryPreferencesStore>();
    }
    store->ready_ = true;
    return store;
}

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file)
    : file_(std::move(file)) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    if (ready_) Checkpoint();
}

// Each step returns the reason the file cannot be used, or nothing. The read-only ones come
// first, so that a damaged file is found before anything is written to it.
std::string SqlitePreferencesStore::Open() {
    using Step = std::string (SqlitePreferencesStore::*)();
    for (Step step : {&SqlitePreferencesStore::CreateFolder, &SqlitePreferencesStore::OpenFile,
                      &SqlitePreferencesStore::CheckContents, &SqlitePreferencesStore::CreateSchema,
                      &SqlitePreferencesStore::UseWal, &SqlitePreferencesStore::ProbeWrite})
        if (std::string reason = (this->*step)(); !reason.empty()) return reason;
    return {};
}

std::string SqlitePreferencesStore::CreateFolder() {
    const auto folder = file_.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return ec ? fmt::format("cannot create folder {}: {}", folder.string(), ec.message())
              : std::string();
}

std::string SqlitePreferencesStore::OpenFile() {
    if (std::string reason = CheckHeader(file_); !reason.empty()) return reason;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    return {};
}

std::string SqlitePreferencesStore::CheckContents() {
    // Read-only first: checking a read-only file can fail for that reason alone.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) return "file is read-only";
    std::string verdict;
    if (std::string reason = QueryText("PRAGMA quick_check(1)", verdict); !reason.empty())
        return reason;
    // The verdict's last line names the damage.
    if (verdict != "ok") return "file is damaged: " + verdict.substr(verdict.rfind('\n') + 1);
    return {};
}

std::string SqlitePreferencesStore::CreateSchema() {
    if (std::string reason = Exec("PRAGMA synchronous = NORMAL"); !reason.empty()) return reason;
    if (std::string reason = Exec(kCreateTable); !reason.empty()) return reason;
    return PrepareStatements();
}

std::string SqlitePreferencesStore::UseWal() {
    std::string mode;
    if (std::string reason = QueryText("PRAGMA journal_mode = WAL", mode); !reason.empty())
        return reason;
    // Still safe without WAL (each write is still committed), only slower.
    if (mode != "wal")
        Log::Warning(fmt::format("Preferences: {} stays in journal mode {} instead of wal",
                                 file_.string(), mode));
    return Exec("PRAGMA wal_autocheckpoint = 0");
}

std::string SqlitePreferencesStore::PrepareStatements() {
    const std::array<std::pair<SqliteStatement*, const char*>, 4> statements{{
        {&select_, kSelect},
        {&upsert_, kUpsert},
        {&delete_, kDelete},
        {&deleteAll_, kDeleteAll},
    }};
    for (auto [statement, sql] : statements)
        if (statement->Prepare(db_.get(), sql) != SQLITE_OK) return sqlite3_errmsg(db_.get());
    return {};
}

// A write that is rolled back: proves the file, its folder (for the WAL) and its lock can be
// used now, rather than at the player's first save.
std::string SqlitePreferencesStore::ProbeWrite() {
    if (std::string reason = Exec("BEGIN IMMEDIATE"); !reason.empty()) return reason;
    upsert_.BindText(1, "");
    upsert_.BindInt(2, 0);
    const int rc = upsert_.Step();
    std::string reason = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
    upsert_.Reset();
    Exec("ROLLBACK");
    return reason;
}

std::string SqlitePreferencesStore::QueryText(const char* sql, std::string& answer) {
    SqliteStatement statement;
    if (statement.Prepare(db_.get(), sql) != SQLITE_OK || statement.Step() != SQLITE_ROW)
        return sqlite3_errmsg(db_.get());
    answer = statement.ColumnText(0);
    return {};
}

std::string SqlitePreferencesStore::Exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    return sqlite3_errmsg(db_.get());
}

template <class OnRow>
void SqlitePreferencesStore::Find(std::string_view key, OnRow onRow) const {
    select_.BindText(1, key);
    const int rc = select_.Step();
    if (rc == SQLITE_ROW) onRow(select_);
    std::string reason =
        rc == SQLITE_ROW || rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
    select_.Reset();
    if (reason.empty()) return;
    Log::Error(fmt::format(
        "Preferences: cannot read \"{}\" from {} ({}); progress is kept in memory for the rest "
        "of this run",
        key, file_.string(), reason));
    afterReadFailure_ = std::make_unique<MemoryPreferencesStore>();
}

void SqlitePreferencesStore::Run(SqliteStatement& statement, std::string_view failure) {
    const int rc = statement.Step();
    if (rc != SQLITE_DONE)
        Log::Error(fmt::format("Preferences: {} {} ({})", failure, file_.string(),
                               sqlite3_errmsg(db_.get())));
    statement.Reset();
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    if (afterReadFailure_) return afterReadFailure_->SetString(key, value);
    upsert_.BindText(1, key);
    upsert_.BindText(2, value);
    Run(upsert_, fmt::format("cannot save \"{}\" to", key));
}

void SqlitePreferencesStore::SetInt(std::string_view key, long long value) {
    if (afterReadFailure_) return afterReadFailure_->SetInt(key, value);
    upsert_.BindText(1, key);
    upsert_.BindInt(2, value);
    Run(upsert_, fmt::format("cannot save \"{}\" to", key));
}

std::optional<std::string> SqlitePreferencesStore::GetString(std::string_view key) const {
    if (afterReadFailure_) return afterReadFailure_->GetString(key);
    std::optional<std::string> value;
    Find(key, [&](const SqliteStatement& row) {
        if (row.ColumnType(0) == SQLITE_TEXT) value = row.ColumnText(0);
    });
    return value;
}

std::optional<long long> SqlitePreferencesStore::GetInt(std::string_view key) const {
    if (afterReadFailure_) return afterReadFailure_->GetInt(key);
    std::optional<long long> value;
    Find(key, [&](const SqliteStatement& row) {
        if (row.ColumnType(0) == SQLITE_INTEGER) value = row.ColumnInt(0);
    });
    return value;
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    if (afterReadFailure_) return afterReadFailure_->HasKey(key);
    bool found = false;
    Find(key, [&](const SqliteStatement&) { found = true; });
    return found;
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    if (afterReadFailure_) return afterReadFailure_->DeleteKey(key);
    delete_.BindText(1, key);
    Run(delete_, fmt::format("cannot delete \"{}\" from", key));
}

void SqlitePreferencesStore::DeleteAll() {
    if (afterReadFailure_) return afterReadFailure_->DeleteAll();
    Run(deleteAll_, "cannot delete all keys from");
}

void SqlitePreferencesStore::Checkpoint() {
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Log::Warning(fmt::format("Preferences: checkpoint of {} postponed ({})", file_.string(),
                                 sqlite3_errmsg(db_.get())));
}

}  // namespace prefs
