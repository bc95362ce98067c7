/*
 * Keeps players and their credited games in PostgreSQL and answers ranking questions from them. A
 * call borrows a connection through a Lease, works in a transaction on it and hands it back when
 * the Lease goes out of scope. Threads share the idle connections and the count of those that may
 * still be opened, both guarded by one mutex; a thread that finds neither waits. Credit ties the
 * tables together: it writes the game's row and raises the player's stored total in one
 * transaction, and the board reads that total.
 */
#include "ScoreStore.h"

#include <algorithm>

#include <pqxx/pqxx>

#include "Identity.h"

namespace scores {

// A borrowed connection, given back when the call is done; a broken one is dropped and the
// next borrower opens a fresh one.
class ScoreStore::Lease {
public:
    explicit Lease(ScoreStore& store) : store_(store), connection_(store.Take()) {}
    ~Lease() {
        if (connection_ && !connection_->is_open()) connection_.reset();
        // After the reset above this passes null, which Give counts as a connection that may be
        // opened again.
        store_.Give(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *connection_; }

private:
    ScoreStore& store_;
    std::unique_ptr<pqxx::connection> connection_;
};

ScoreStore::ScoreStore(std::string connection, int connections)
    : connection_(std::move(connection)), free_(connections) {
    // Fails here, at start-up, when the database cannot be reached.
    Give(std::make_unique<pqxx::connection>(connection_));
    // Give only made the connection idle, so its place is counted here: of 8 allowed, 1 is idle
    // and 7 may still be opened.
    --free_;
}

ScoreStore::~ScoreStore() = default;

// Prefers an idle connection, the last one returned first, and opens a new one only when none is
// idle. Idle, borrowed and still unopened connections add up to the number given to the
// constructor.
std::unique_ptr<pqxx::connection> ScoreStore::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || free_ > 0; });
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }
    // The place is reserved before unlocking, so others can borrow and return during a slow
    // connect without exceeding the limit; a failed connect gives it back below.
    --free_;
    lock.unlock();
    try {
        return std::make_unique<pqxx::connection>(connection_);
    } catch (...) {
        const std::lock_guard relock(mutex_);
        ++free_;
        returned_.notify_one();
        throw;
    }
}

void ScoreStore::Give(std::unique_ptr<pqxx::connection> connection) {
    const std::lock_guard lock(mutex_);
    if (connection) {
        idle_.push_back(std::move(connection));
    } else {
        ++free_;
    }
    returned_.notify_one();
}

// The insert itself decides who is new: RETURNING yields a row only when one was written, so two
// registrations of one id at once cannot both be created. For a known id the name passed in is
// ignored.
ScoreStore::Access ScoreStore::Register(const std::string& id, const std::string& secretHash,
                                        const std::string& name, bool& created) {
    Lease lease(*this);
    // Declared after the lease and so destroyed before it: an exception rolls back while the
    // connection is still held.
    pqxx::work work(*lease);
    const auto inserted = work.exec_params(
        "INSERT INTO players (id, secret_hash, name) VALUES ($1, $2, $3) "
        "ON CONFLICT (id) DO NOTHING RETURNING id",
        id, secretHash, name);
    work.commit();
    created = !inserted.empty();
    if (created) return Access::Granted;
    return Check(id, secretHash);
}

ScoreStore::Access ScoreStore::Check(const std::string& id, const std::string& secretHash) {
    Lease lease(*this);
    pqxx::read_transaction work(*lease);
    const auto rows = work.exec_params("SELECT secret_hash FROM players WHERE id = $1", id);
    if (rows.empty()) return Access::UnknownPlayer;
    return Identity::SameHash(rows[0][0].as<std::string>(), secretHash) ? Access::Granted
                                                                        : Access::WrongSecret;
}

void ScoreStore::Rename(const std::string& id, const std::string& name) {
    Lease lease(*this);
    pqxx::work work(*lease);
    work.exec_params("UPDATE players SET name = $2 WHERE id = $1", id, name);
    work.commit();
}

bool ScoreStore::IsCredited(const std::string& replayHash) {
    Lease lease(*this);
    pqxx::read_transaction work(*lease);
    return !work.exec_params("SELECT 1 FROM games WHERE replay_hash = $1", replayHash).empty();
}

std::optional<ScoreStore::Credited> ScoreStore::Credit(const Game& g) {
    Lease lease(*this);
    pqxx::work work(*lease);
    // The player's row first: two replays of one street sent at once are credited one after
    // the other.
    work.exec_params("SELECT 1 FROM players WHERE id = $1 FOR UPDATE", g.playerId);
    const auto street = work.exec_params(
        "SELECT COALESCE(SUM(experience), 0) FROM games WHERE player_id = $1 AND "
        "street_seed = $2 AND street_frame = $3 AND record_game = $4 AND chapter = $5 AND "
        "level = $6",
        g.playerId, g.streetSeed, g.streetFrame, g.recordGame, g.chapter, g.level);
    const long long already = street[0][0].as<long long>();
    // The rows hold what was credited, not what was claimed, so their sum is the most a replay of
    // this street has earned so far. After 50, a replay earning 80 adds 30; after 80, one earning
    // 50 adds 0.
    const int credited = static_cast<int>(std::max(0LL, g.experience - already));
    const auto inserted = work.exec_params(
        "INSERT INTO games (replay_hash, player_id, record_game, chapter, level, won, points, "
        "experience, frames, street_seed, street_frame) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) "
        "ON CONFLICT (replay_hash) DO NOTHING RETURNING replay_hash",
        g.replayHash, g.playerId, g.recordGame, g.chapter, g.level, g.won, g.points, credited,
        g.frames, g.streetSeed, g.streetFrame);
    // Leaving without a commit rolls back, which releases the player's row and leaves the total
    // untouched.
    if (inserted.empty()) return std::nullopt;
    const auto total = work.exec_params(
        "UPDATE players SET experience = experience + $2, updated_at = now() WHERE id = $1 "
        "RETURNING experience",
        g.playerId, credited);
    work.commit();
    return Credited{credited, total[0][0].as<long long>()};
}

// Experience of 90, 70, 70 and 40 gives ranks 1, 2, 2 and 4. The id as last sort key keeps the
// order fixed when the limit cuts through a tie.
std::vector<ScoreStore::Standing> ScoreStore::Board(int limit) {
    Lease lease(*this);
    pqxx::read_transaction work(*lease);
    // Ranks as in sports: equal experience, equal rank. The index gives the top rows in
    // order; the rank of each is counted against the same index.
    const auto rows = work.exec_params(
        "SELECT (SELECT 1 + count(*) FROM players q WHERE q.experience > p.experience), "
        "p.name, p.experience FROM players p "
        "ORDER BY p.experience DESC, p.updated_at ASC, p.id ASC LIMIT $1",
        limit);
    std::vector<Standing> board;
    for (const auto& row : rows)
        board.push_back({row[0].as<long long>(), row[1].as<std::string>(), row[2].as<long long>()});
    return board;
}

std::optional<ScoreStore::Standing> ScoreStore::StandingOf(const std::string& id) {
    Lease lease(*this);
    pqxx::read_transaction work(*lease);
    const auto rows = work.exec_params(
        "SELECT (SELECT 1 + count(*) FROM players q WHERE q.experience > p.experience), "
        "p.name, p.experience FROM players p WHERE p.id = $1",
        id);
    if (rows.empty()) return std::nullopt;
    return Standing{rows[0][0].as<long long>(), rows[0][1].as<std::string>(),
                    rows[0][2].as<long long>()};
}

std::vector<ScoreStore::RecordBest> ScoreStore::RecordBests() {
    Lease lease(*this);
    pqxx::read_transaction work(*lease);
    // DISTINCT ON keeps the first row of each chapter in this order: the most points, and among
    // equals the earliest credited. PostgreSQL requires the order to start with the chapter.
    const auto rows = work.exec(
        "SELECT DISTINCT ON (g.chapter) g.chapter, p.name, g.points FROM games g "
        "JOIN players p ON p.id = g.player_id WHERE g.record_game "
        "ORDER BY g.chapter, g.points DESC, g.credited_at ASC");
    std::vector<RecordBest> bests;
    for (const auto& row : rows)
        bests.push_back({row[0].as<int>(), row[1].as<std::string>(), row[2].as<int>()});
    return bests;
}

}  // namespace scores
