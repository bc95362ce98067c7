#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/prefs/PreferencesStore.h"

namespace sdk {

// The finished games waiting to be sent to the shared leaderboard, kept in the profile so
// that neither a lost connection nor a killed game loses one. Entries are numbered in the
// order they came; the queue holds the numbers from First to Next.
class ScoreQueue {
public:
    static constexpr const char* kFirstKey = "Scores.Queue.First";
    static constexpr const char* kNextKey = "Scores.Queue.Next";
    // Beyond this many waiting games the oldest one gives way (a player offline for months
    // must not fill the disk).
    static constexpr long long kMaxEntries = 100;

    struct Entry {
        long long number = 0;
        std::string replay;
    };

    explicit ScoreQueue(prefs::PreferencesStore& store) : store_(store) {}

    // Adds a finished game's replay with the street it was played in, in one transaction.
    void Add(const std::string& replay, const std::string& street = {});
    // A continued game books again in the same street, with a longer replay: it takes the
    // place of that street's entry when one still waits (not `sending`). False when none.
    bool Replace(const std::string& street, const std::string& replay,
                 std::optional<long long> sending);
    std::optional<Entry> Oldest() const;
    // Takes an entry out (sent and answered), in one transaction.
    void Remove(long long number);
    long long Size() const;

    static std::string EntryKey(long long number);
    static std::string StreetKey(long long number);

private:
    long long First() const { return store_.GetInt(kFirstKey, 0); }
    long long Next() const { return store_.GetInt(kNextKey, 0); }
    // Moves First past the entries that are gone.
    void SkipRemoved();

    prefs::PreferencesStore& store_;
};

}  // namespace sdk
