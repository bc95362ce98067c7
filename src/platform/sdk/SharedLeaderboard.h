#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/HttpTransport.h"

namespace sdk {

// The client of the shared leaderboard service: it sends the replays of finished games,
// queued in the profile until the service has answered for them, and reads the top of the
// board and the player's rank. One request is on its way at a time; the frame loop only
// hands answers in (Pump) and never waits. A service that cannot be reached is tried again
// later, at growing intervals.
class SharedLeaderboard {
public:
    struct Row {
        std::int64_t rank = 0;
        std::string name;
        std::int64_t experience = 0;
    };
    enum class Reach { Off, Unknown, Online, Offline };
    static constexpr int kBoardRows = 10;
    static constexpr double kFirstRetrySeconds = 2;
    static constexpr double kLastRetrySeconds = 300;

    // On with the transport to the service, off without one (no address is set).
    static void Configure(std::unique_ptr<HttpTransport> transport);
    static bool IsOn();
    static Reach Reachability();

    // A finished game's replay goes into the profile's queue, to be sent when it can. A
    // game continued in the same street (`street`) replaces its earlier replay while that
    // still waits.
    static void Submit(const std::string& replay, const std::string& street = {});
    static long long QueuedGames();
    // Asks for the top of the board and the player's rank; they come with a later Pump.
    static void RefreshBoard();
    static bool BoardLoaded();
    static const std::vector<Row>& Top();
    static std::optional<Row> Mine();  // none until the player has a verified game

    // The player's display name on the board; empty while the shared leaderboard is off.
    static std::string PlayerName();
    // Why `name` cannot be used (empty when it can); a usable one is stored and sent, also
    // after a restart if the service could not be reached before.
    static std::string Rename(const std::string& name);
    // A new name is stored but the service does not have it yet.
    static bool NameWaits();

    // Once per frame, with the real seconds since launch.
    static void Pump(double now);
    static void Reset();
};

}  // namespace sdk
