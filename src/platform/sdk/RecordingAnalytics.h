#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSink.h"

namespace sdk {

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// Keeps every event in memory: the analytics of tests and of the headless game.
class RecordingAnalytics final : public AnalyticsSink {
public:
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool collectionEnabled() const override { return enabled_; }

    std::vector<AnalyticsEvent> events() const;
    std::vector<std::string> Names() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
    std::atomic<bool> enabled_{false};
};

}  // namespace sdk
