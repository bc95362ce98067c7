#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AnalyticsParameter.h"

namespace sdk {

// Where analytics events go. Safe to call from any thread: the install-referrer answer
// sends its event from the thread it arrives on.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;
};

}  // namespace sdk
