#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <pqxx/connection>

namespace scores {

// The leaderboard in PostgreSQL: players, the games credited to them, the board. Every
// statement takes its values as bound parameters. Safe to use from many threads: each call
// borrows one of a few connections.
class ScoreStore {
public:
    enum class Access { Granted, UnknownPlayer, WrongSecret };

    struct Game {
        std::string replayHash;
        std::string playerId;
        bool recordGame = false;
        int chapter = 0;
        int level = 0;
        bool won = false;
        int points = 0;
        int experience = 0;  // what the replay earns
        long long frames = 0;
        long long streetSeed = 0;  // the street: its seed and the frame it started at
        long long streetFrame = 0;
    };
    struct Credited {
        int experience = 0;   // what this replay added to its street
        long long total = 0;  // the player's experience now
    };
    struct Standing {
        long long rank = 0;
        std::string name;
        long long experience = 0;
    };
    struct RecordBest {
        int chapter = 0;
        std::string name;
        int score = 0;
    };

    ScoreStore(std::string connection, int connections);
    ~ScoreStore();

    // Registers a new player; an existing one with the same secret is granted, with another
    // secret refused.
    Access Register(const std::string& id, const std::string& secretHash, const std::string& name,
                    bool& created);
    Access Check(const std::string& id, const std::string& secretHash);
    void Rename(const std::string& id, const std::string& name);
    bool IsCredited(const std::string& replayHash);
    // Books the game and adds its experience to the player's, in one transaction; the
    // player's new total, or nothing when this replay was credited before.
    // A replay of a street already credited adds only what it earns beyond that.
    std::optional<Credited> Credit(const Game& game);

    std::vector<Standing> Board(int limit);
    std::optional<Standing> StandingOf(const std::string& id);
    std::vector<RecordBest> RecordBests();

private:
    class Lease;
    std::unique_ptr<pqxx::connection> Take();
    void Give(std::unique_ptr<pqxx::connection> connection);

    std::string connection_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    int free_ = 0;
};

}  // namespace scores
