/*
 * Stores events in a list under a mutex and hands out copies, so a reader can walk the result
 * while other threads log. Events are recorded whether or not collection is enabled.
 */
#include "platform/sdk/RecordingAnalytics.h"

namespace sdk {

namespace {
// A long headless run must not grow the record without bound.
constexpr std::size_t kMaxEvents = 100000;
}  // namespace

void RecordingAnalytics::LogEvent(std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(mutex_);
    // At 100000 events the oldest 50000 go at once, so the costly shift of the rest happens once
    // per 50000 events, not at each one.
    if (events_.size() >= kMaxEvents)
        events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back({std::string(name), parameters});
}

std::vector<AnalyticsEvent> RecordingAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> RecordingAnalytics::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

void RecordingAnalytics::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace sdk
