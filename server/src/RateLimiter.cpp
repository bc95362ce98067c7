#include "RateLimiter.h"

namespace scores {

namespace {
// Players not seen for this many intervals are forgotten when the table is swept.
constexpr std::size_t kSweepAbove = 100000;
}  // namespace

bool RateLimiter::Allow(const std::string& player, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    if (last_.size() > kSweepAbove) {
        std::erase_if(last_, [&](const auto& entry) { return now - entry.second >= interval_; });
    }
    const auto [it, first] = last_.try_emplace(player, now);
    if (first) return true;
    if (now - it->second < interval_) return false;
    it->second = now;
    return true;
}

}  // namespace scores
