#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/prefs/PendingWrite.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/SqliteConnection.h"

namespace prefs {

// The player's profile in an SQLite file: one row per key, in WAL mode with
// synchronous=NORMAL, so a killed game keeps every finished write.
//
// The frame loop never waits on the file. Every value is read into memory at open and read
// from there. A write goes to the file at once unless the file refuses it (another process
// holds the lock, the disk is full): then it is held in memory, with every later write
// behind it, and a worker thread retries them in order until the file takes them. The same
// worker keeps the WAL small with passive checkpoints on a connection of its own. A
// transaction's writes reach the file together or not at all.
//
// A file locked by another program when the game starts is handled the same way: the game
// starts with what could be read of it, holds every write, and the worker keeps trying to
// open it. Once it opens, the held writes go in if the file's records are still what this
// run started from; if they changed meanwhile, nothing on file is overwritten: this run's
// changes are kept beside them, under the same keys with kAsideSuffix appended, for the
// rest of the run, and one error line says so.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    static constexpr std::string_view kAsideSuffix = ".lockedRun";

    struct Options {
        // Off in tests, which call Maintain() themselves instead of waiting for the worker,
        // and in the browser build, which has no threads and calls it from the frame loop.
#ifdef __EMSCRIPTEN__
        bool backgroundWorker = false;
#else
        bool backgroundWorker = true;
#endif
    };

    // The store for `file`, creating its folder and the file when missing. A file that is
    // not a usable database gets one error line and an in-memory store instead, and is left
    // exactly as it was.
    static std::unique_ptr<PreferencesStore> OpenOrFallback(const std::filesystem::path& file);
    static std::unique_ptr<PreferencesStore> OpenOrFallback(const std::filesystem::path& file,
                                                            Options options);
    // For a second copy of the game, whose profile another copy owns: what the file holds,
    // read without writing anything, in a store of memory that nothing saves (empty when the
    // file cannot be read).
    static std::unique_ptr<PreferencesStore> CopyOfAnotherCopysProfile(
        const std::filesystem::path& file);

    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;
    // Writes what is still held (waiting a little for a lock, as the game is closing) and
    // folds the WAL into the main file.
    ~SqlitePreferencesStore() override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    std::optional<StoredValue> GetStored(std::string_view key) const override;
    void SetStored(std::string_view key, const StoredValue& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    bool IsProgressUnsaved() const override;
    // Moves the WAL into the main file and truncates it, waiting for other connections:
    // for start-up and exit, never for a frame.
    void Checkpoint() override;

    // One round of the worker's job, on the calling thread: writes what is held, and
    // checkpoints when the WAL has grown.
    void Maintain();

    using PreferencesStore::GetInt;
    using PreferencesStore::GetString;

private:
    explicit SqlitePreferencesStore(std::filesystem::path file);
    // Empty when the file is ready for use, else the reason it is not.
    std::string Open();
    // Opens both connections and reads the file's values into `into`.
    std::string OpenConnections(SqliteConnection::Values& into);
    // The file is locked at start: writes are held from the first one on.
    void WaitForTheFile(const std::string& reason);
    // Another try to open the file locked at start; true once it is open. The caller holds
    // no lock.
    bool OpenLate();
    // Whether the file's records under the held keys are what this run started from; if not,
    // the held writes move aside and the answer is the line that says so. Both mutexes are
    // held.
    std::string Reconcile(const SqliteConnection::Values& onFile);
    // This run's writes under the keys that keep them beside the file's records.
    void MoveAside(PendingBatch& batch) const;
    std::string CreateFolder();
    std::string OpenFile();
    std::string CheckContents();
    std::string CreateSchema();
    std::string UseWal();
    std::string ProbeWrite();
    std::string OpenWorkerConnection();
    void StartWorker();
    void StopWorker();
    void WorkerLoop();

    void Change(PendingWrite write);
    void Enqueue(PendingBatch batch);
    // Writes the held batches in order through `connection` until one fails. The caller
    // holds fileMutex_.
    void WriteHeld(SqliteConnection& connection);
    void CheckpointPassively();
    bool HasHeldWrites() const;
    void Wake();
    // Log lines are written on the frame loop only: the worker leaves its lines here.
    void Report(std::string line, bool error) const;
    void LogReports() const;
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    bool ready_ = false;  // Open() succeeded: the file is ours to write and checkpoint
    Options options_;
    SqliteConnection frame_;   // used on the frame loop
    SqliteConnection worker_;  // used by the worker thread (or Maintain)
    SqliteConnection::Values values_;
    int transactionDepth_ = 0;
    PendingBatch openTransaction_;

    mutable std::mutex queueMutex_;  // guards queue_, stop_, wake_, reports_
    std::deque<PendingBatch> queue_;
    bool stop_ = false;
    bool wakeRequested_ = false;
    mutable std::vector<std::pair<std::string, bool>> reports_;
    std::condition_variable wake_;
    std::mutex fileMutex_;        // one writer of held batches at a time, so they stay in order
    std::mutex checkpointMutex_;  // SQLite runs one checkpoint of a file at a time
    std::atomic<bool> holding_ = false;
    // Set when the file was locked at start, until it opens; the worker retries it.
    std::atomic<bool> waiting_ = false;
    // What the file held at start, as far as it could be read: what its records must still
    // be when it opens. Written before the worker starts, read-only after.
    SqliteConnection::Values startedFrom_;
    // The file changed while it was locked: this run's writes go under `asideSuffix_`.
    std::atomic<bool> aside_ = false;
    std::string asideSuffix_;  // guarded by queueMutex_
    std::atomic<int> walPages_ = 0;
    std::thread worker_thread_;
};

}  // namespace prefs
