#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace scores {

// At most one request per player in each interval (submissions and renames); faster ones are
// refused. Kept in this process: a player sent to another process of the service meets
// that one's limit (see server/README.md).
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(std::chrono::milliseconds interval) : interval_(interval) {}

    // True, and the player's time taken, when the player's last request is an interval ago.
    bool Allow(const std::string& player, Clock::time_point now = Clock::now());

private:
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::unordered_map<std::string, Clock::time_point> last_;
};

}  // namespace scores
