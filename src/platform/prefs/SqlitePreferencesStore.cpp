#include "platform/prefs/SqlitePreferencesStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"
#include "platform/prefs/MemoryPreferencesStore.h"

namespace prefs {
namespace {

using engine::Log;

// Start-up, the worker and exit may wait this long for another connection's write.
constexpr int kWaitingBusyTimeoutMs = 250;
// The frame loop waits no longer than this for a lock; a write still refused is held.
constexpr int kFrameBusyTimeoutMs = 2;
// How often the worker retries held writes.
constexpr auto kRetryInterval = std::chrono::milliseconds(200);
// The worker checkpoints once the WAL holds this many pages (1 MB of 4 KB pages), and the
// WAL file is cut back to this size whenever it starts over.
constexpr int kCheckpointPages = 256;
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit = 1048576";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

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

bool IsUtf8(std::string_view bytes) {
    char32_t ignored = 0;
    for (std::size_t at = 0; at < bytes.size();)
        if (!engine::Utf8::DecodeOne(bytes, at, ignored)) return false;
    return true;
}

}  // namespace

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::OpenOrFallback(
    const std::filesystem::path& file) {
    return OpenOrFallback(file, Options{});
}

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::OpenOrFallback(
    const std::filesystem::path& file, Options options) {
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(file));
    store->options_ = options;
    if (std::string reason = store->Open(); !reason.empty()) {
        if (store->frame_.Busy() || store->worker_.Busy()) {
            store->WaitForTheFile(reason);
            store->ready_ = true;
            if (options.backgroundWorker) store->StartWorker();
            return store;
        }
        Log::Error(
            fmt::format("Preferences: cannot use {} ({}); progress is kept in memory for this run",
                        file.string(), reason));
        return std::make_unique<MemoryPreferencesStore>(
            MemoryPreferencesStore::Kind::StandInForTheFile);
    }
    store->ready_ = true;
    if (options.backgroundWorker) store->StartWorker();
    return store;
}

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::CopyOfAnotherCopysProfile(
    const std::filesystem::path& file) {
    auto copy = std::make_unique<MemoryPreferencesStore>(
        MemoryPreferencesStore::Kind::CopyOfAnotherCopysProfile);
    SqliteConnection::Values values;
    SqliteConnection reader;
    std::string reason = CheckHeader(file);
    if (reason.empty()) reason = reader.OpenReadOnly(file, kWaitingBusyTimeoutMs);
    if (reason.empty()) reason = reader.ReadAll(values);
    if (!reason.empty()) {
        Log::Error(
            fmt::format("Preferences: cannot read {} ({}); this copy of the game starts "
                        "with a new profile",
                        file.string(), reason));
        return copy;
    }
    for (const auto& [key, value] : values) copy->SetStored(key, value);
    return copy;
}

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file)
    : file_(std::move(file)) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    if (!ready_) return;
    StopWorker();
    if (waiting_) OpenLate();  // one last try for a file locked since the start
    if (!waiting_) {
        std::lock_guard file(fileMutex_);
        frame_.SetBusyTimeout(kWaitingBusyTimeoutMs);
        holding_ = false;  // one last try, whatever failed before
        WriteHeld(frame_);
    }
    if (!queue_.empty())
        Report(fmt::format("Preferences: {} changes could not be saved to {}", queue_.size(),
                           file_.string()),
               true);
    LogReports();
    Checkpoint();
}

// ---- opening ---------------------------------------------------------------------------------

// Each step returns the reason the file cannot be used, or nothing. The read-only ones come
// first, so that a damaged file is found before anything is written to it.
std::string SqlitePreferencesStore::Open() {
    if (std::string reason = OpenConnections(values_); !reason.empty()) return reason;
    // A game that was killed left its WAL behind: fold it in now, before the first frame.
    Checkpoint();
    return {};
}

std::string SqlitePreferencesStore::OpenConnections(SqliteConnection::Values& into) {
    using Step = std::string (SqlitePreferencesStore::*)();
    // A connection left open by an earlier try is used again: opening and closing the file
    // over and over while another program holds it only unsettles its WAL.
    if (!frame_.IsOpen()) {
        for (Step step : {&SqlitePreferencesStore::CreateFolder, &SqlitePreferencesStore::OpenFile})
            if (std::string reason = (this->*step)(); !reason.empty()) return reason;
    }
    for (Step step : {&SqlitePreferencesStore::CheckContents, &SqlitePreferencesStore::CreateSchema,
                      &SqlitePreferencesStore::UseWal, &SqlitePreferencesStore::ProbeWrite})
        if (std::string reason = (this->*step)(); !reason.empty()) return reason;
    if (std::string reason = frame_.ReadAll(into); !reason.empty()) return reason;
    return OpenWorkerConnection();
}

// ---- a file locked at start ------------------------------------------------------------------

void SqlitePreferencesStore::WaitForTheFile(const std::string& reason) {
    // A lock that only keeps writers out still lets this run read what the file holds.
    values_.clear();
    const bool read = frame_.IsOpen() && frame_.ReadAll(values_).empty();
    if (!read) values_.clear();
    startedFrom_ = values_;
    worker_.Close();
    waiting_ = true;
    holding_ = true;
    Log::Error(fmt::format(
        "Preferences: {} is locked by another program ({}); the game starts with {}, keeps its "
        "progress in memory and saves it once the file opens",
        file_.string(), reason, read ? "what the file holds" : "a new profile"));
}

bool SqlitePreferencesStore::OpenLate() {
    std::lock_guard file(fileMutex_);
    if (!waiting_) return true;
    SqliteConnection::Values onFile;
    worker_.Close();
    if (!OpenConnections(onFile).empty()) {
        worker_.Close();
        return false;
    }
    frame_.SetBusyTimeout(kFrameBusyTimeoutMs);
    std::string conflict;
    {
        std::lock_guard lock(queueMutex_);
        conflict = Reconcile(onFile);
    }
    if (!conflict.empty()) Report(std::move(conflict), true);
    waiting_ = false;
    return true;
}

std::string SqlitePreferencesStore::Reconcile(const SqliteConnection::Values& onFile) {
    const auto stillAsStarted = [&](const std::string& key) {
        const auto then = startedFrom_.find(key);
        const auto now = onFile.find(key);
        if (then == startedFrom_.end() || now == onFile.end())
            return then == startedFrom_.end() && now == onFile.end();
        return then->second == now->second;
    };
    std::vector<std::string> changed;
    const auto note = [&](const std::string& key) {
        if (!stillAsStarted(key) && std::find(changed.begin(), changed.end(), key) == changed.end())
            changed.push_back(key);
    };
    for (const PendingBatch& batch : queue_) {
        for (const PendingWrite& write : batch) {
            if (write.op != PendingWrite::Op::DeleteAll) {
                note(write.key);
                continue;
            }
            for (const auto& [key, value] : startedFrom_) note(key);
            for (const auto& [key, value] : onFile) note(key);
        }
    }
    if (changed.empty()) return {};  // WriteHeld says when the held writes are saved

    // A suffix no key on file ends with, so no earlier run's kept values are overwritten.
    const auto taken = [&](const std::string& suffix) {
        return std::any_of(onFile.begin(), onFile.end(),
                           [&](const auto& entry) { return entry.first.ends_with(suffix); });
    };
    std::string suffix(kAsideSuffix);
    for (int n = 2; taken(suffix); ++n)
        suffix = std::string(kAsideSuffix) + "." + std::to_string(n);
    asideSuffix_ = suffix;
    aside_ = true;
    for (PendingBatch& batch : queue_) MoveAside(batch);
    std::string keys;
    for (const auto& key : changed) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    return fmt::format(
        "Preferences: {} changed while it was locked ({}); nothing on file is "
        "overwritten: this run's progress is kept beside it under the same keys "
        "ending in \"{}\" and is not used by the next run",
        file_.string(), keys, suffix);
}

void SqlitePreferencesStore::MoveAside(PendingBatch& batch) const {
    // Clearing everything would clear the other program's records too: only this run's go.
    std::erase_if(batch, [](const PendingWrite& w) { return w.op == PendingWrite::Op::DeleteAll; });
    for (PendingWrite& write : batch) write.key += asideSuffix_;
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
    return frame_.Open(file_, kWaitingBusyTimeoutMs);
}

std::string SqlitePreferencesStore::CheckContents() {
    // Read-only first: checking a read-only file can fail for that reason alone.
    if (sqlite3_db_readonly(frame_.db(), "main") == 1) return "file is read-only";
    std::string verdict;
    if (std::string reason = frame_.QueryText("PRAGMA quick_check(1)", verdict); !reason.empty())
        return reason;
    // The verdict's last line names the damage.
    if (verdict != "ok") return "file is damaged: " + verdict.substr(verdict.rfind('\n') + 1);
    return {};
}

std::string SqlitePreferencesStore::CreateSchema() {
    for (const char* sql : {"PRAGMA synchronous = NORMAL", kJournalSizeLimit, kCreateTable})
        if (std::string reason = frame_.Exec(sql); !reason.empty()) return reason;
    return frame_.PrepareStatements();
}

std::string SqlitePreferencesStore::UseWal() {
    std::string mode;
    if (std::string reason = frame_.QueryText("PRAGMA journal_mode = WAL", mode); !reason.empty())
        return reason;
    // Still safe without WAL (each write is still committed), only slower.
    if (mode != "wal")
        Log::Warning(fmt::format("Preferences: {} stays in journal mode {} instead of wal",
                                 file_.string(), mode));
    // Committing never checkpoints on the frame loop: the hook takes the place of SQLite's
    // automatic checkpoint and hands the work to the worker.
    sqlite3_wal_hook(frame_.db(), &SqlitePreferencesStore::OnWalCommit, this);
    return {};
}

std::string SqlitePreferencesStore::ProbeWrite() {
    return frame_.ProbeWrite();
}

std::string SqlitePreferencesStore::OpenWorkerConnection() {
    if (std::string reason = worker_.Open(file_, kWaitingBusyTimeoutMs); !reason.empty())
        return reason;
    for (const char* sql : {"PRAGMA synchronous = NORMAL", kJournalSizeLimit})
        if (std::string reason = worker_.Exec(sql); !reason.empty()) return reason;
    sqlite3_wal_hook(worker_.db(), &SqlitePreferencesStore::OnWalCommit, this);
    return worker_.PrepareStatements();
}

// ---- the worker ------------------------------------------------------------------------------

void SqlitePreferencesStore::StartWorker() {
    worker_thread_ = std::thread([this] { WorkerLoop(); });
}

void SqlitePreferencesStore::StopWorker() {
    if (!worker_thread_.joinable()) return;
    {
        std::lock_guard lock(queueMutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_thread_.join();
}

void SqlitePreferencesStore::WorkerLoop() {
    std::unique_lock lock(queueMutex_);
    while (!stop_) {
        wake_.wait_for(lock, kRetryInterval, [this] { return stop_ || wakeRequested_; });
        if (stop_) break;
        wakeRequested_ = false;
        lock.unlock();
        Maintain();
        lock.lock();
    }
}

void SqlitePreferencesStore::Maintain() {
    if (waiting_ && !OpenLate()) return;
    // Only held writes bring the worker to the file: holding it otherwise would make the frame
    // loop's next write wait in the queue, unsaved, for no reason.
    if (HasHeldWrites()) {
        std::lock_guard file(fileMutex_);
        WriteHeld(worker_);
    }
    if (walPages_ >= kCheckpointPages) CheckpointPassively();
}

// Passive: it copies what it can and never stops a writer, so the frame loop's next write
// never waits on it. Once it has copied everything, the next write starts the WAL over.
void SqlitePreferencesStore::CheckpointPassively() {
    std::lock_guard checkpoint(checkpointMutex_);
    int logPages = 0;
    int copiedPages = 0;
    const int rc = sqlite3_wal_checkpoint_v2(worker_.db(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                             &logPages, &copiedPages);
    if (rc == SQLITE_OK && logPages == copiedPages) walPages_ = 0;
}

int SqlitePreferencesStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<SqlitePreferencesStore*>(self);
    store->walPages_ = pages;
    if (pages >= kCheckpointPages) store->Wake();
    return SQLITE_OK;
}

bool SqlitePreferencesStore::HasHeldWrites() const {
    std::lock_guard lock(queueMutex_);
    return !queue_.empty();
}

void SqlitePreferencesStore::Wake() {
    {
        std::lock_guard lock(queueMutex_);
        wakeRequested_ = true;
    }
    wake_.notify_one();
}

void SqlitePreferencesStore::Report(std::string line, bool error) const {
    std::lock_guard lock(queueMutex_);
    reports_.emplace_back(std::move(line), error);
}

void SqlitePreferencesStore::LogReports() const {
    std::vector<std::pair<std::string, bool>> lines;
    {
        std::lock_guard lock(queueMutex_);
        lines.swap(reports_);
    }
    for (const auto& [line, error] : lines) {
        if (error)
            Log::Error(line);
        else
            Log::Info(line);
    }
}

// ---- writing ---------------------------------------------------------------------------------

void SqlitePreferencesStore::WriteHeld(SqliteConnection& connection) {
    for (;;) {
        const PendingBatch* batch = nullptr;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty()) break;
            // Only this writer removes batches, and new ones go to the back: the front stays.
            batch = &queue_.front();
        }
        if (std::string reason = connection.Write(*batch); !reason.empty()) {
            if (!holding_.exchange(true))
                Report(fmt::format("Preferences: cannot save \"{}\" to {} ({}); progress is kept "
                                   "in memory and saved once the file takes writes again",
                                   batch->front().key, file_.string(), reason),
                       true);
            return;
        }
        std::lock_guard lock(queueMutex_);
        queue_.pop_front();
    }
    // Values kept aside are written, but the player's progress is not saved where the next run
    // reads it.
    if (holding_.exchange(false) && !aside_)
        Report(fmt::format("Preferences: {} takes writes again; the progress kept in memory is "
                           "saved",
                           file_.string()),
               false);
}

void SqlitePreferencesStore::Enqueue(PendingBatch batch) {
    {
        std::lock_guard lock(queueMutex_);
        if (aside_) MoveAside(batch);
        queue_.push_back(std::move(batch));
    }
    // Written before returning whenever the file takes writes, so a crash right after loses
    // nothing the game was told is saved. The worker writes only while it has held writes and
    // the file took them a moment ago, so waiting for it here is short. Once the file refuses
    // writes they stay in memory and the worker retries them in order.
    if (!holding_) {
        std::lock_guard file(fileMutex_);
        WriteHeld(frame_);
    } else {
        Wake();
    }
    LogReports();
}

void SqlitePreferencesStore::Change(PendingWrite write) {
    switch (write.op) {
        case PendingWrite::Op::Set:
            values_.insert_or_assign(write.key, write.value);
            break;
        case PendingWrite::Op::Delete:
            if (auto it = values_.find(write.key); it != values_.end()) values_.erase(it);
            break;
        case PendingWrite::Op::DeleteAll:
            values_.clear();
            break;
    }
    if (transactionDepth_ == 0) return Enqueue({std::move(write)});
    // Within one transaction only the last value of a key matters.
    for (auto it = openTransaction_.rbegin(); it != openTransaction_.rend(); ++it) {
        if (it->op == PendingWrite::Op::DeleteAll) break;
        if (it->key != write.key) continue;
        if (it->op == PendingWrite::Op::Set && write.op == PendingWrite::Op::Set) {
            it->value = std::move(write.value);
            return;
        }
        break;
    }
    openTransaction_.push_back(std::move(write));
}

void SqlitePreferencesStore::SetStored(std::string_view key, const StoredValue& value) {
    // The facade saves most records twice in a row: the second, unchanged text is not
    // written again.
    if (auto it = values_.find(key); it != values_.end() && it->second == value) return;
    Change({PendingWrite::Op::Set, std::string(key), value});
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    SetStored(key, {StoredValue::Kind::Text, std::string(value)});
}

void SqlitePreferencesStore::SetInt(std::string_view key, long long value) {
    SetStored(key, {StoredValue::Kind::Integer, std::to_string(value)});
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    if (!values_.contains(key)) return;
    Change({PendingWrite::Op::Delete, std::string(key), {}});
}

void SqlitePreferencesStore::DeleteAll() {
    Change({PendingWrite::Op::DeleteAll, {}, {}});
}

void SqlitePreferencesStore::BeginTransaction() {
    ++transactionDepth_;
}

void SqlitePreferencesStore::CommitTransaction() {
    if (transactionDepth_ == 0 || --transactionDepth_ > 0) return;
    if (!openTransaction_.empty()) Enqueue(std::exchange(openTransaction_, {}));
}

bool SqlitePreferencesStore::IsProgressUnsaved() const {
    LogReports();
    return holding_ || aside_;
}

// ---- reading ---------------------------------------------------------------------------------

std::optional<StoredValue> SqlitePreferencesStore::GetStored(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SqlitePreferencesStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const StoredValue& value = it->second;
    // Another program may have stored a text as a blob: it still reads as that text.
    if (value.kind == StoredValue::Kind::Text ||
        (value.kind == StoredValue::Kind::Blob && IsUtf8(value.bytes)))
        return value.bytes;
    return std::nullopt;
}

std::optional<long long> SqlitePreferencesStore::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != StoredValue::Kind::Integer) return std::nullopt;
    long long number = 0;
    const auto& bytes = it->second.bytes;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    return number;
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SqlitePreferencesStore::Checkpoint() {
    if (waiting_) return;  // the file is not open
    std::lock_guard checkpoint(checkpointMutex_);
    frame_.SetBusyTimeout(kWaitingBusyTimeoutMs);
    const int rc = sqlite3_wal_checkpoint_v2(frame_.db(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                             nullptr, nullptr);
    frame_.SetBusyTimeout(kFrameBusyTimeoutMs);
    if (rc == SQLITE_OK)
        walPages_ = 0;
    else
        Log::Warning(fmt::format("Preferences: checkpoint of {} postponed ({})", file_.string(),
                                 sqlite3_errmsg(frame_.db())));
}

}  // namespace prefs
