#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSink.h"

namespace sdk {

// The local analytics: one JSON object per line appended to a file in the data folder,
//   {"time":"2026-03-13T10:10:10.250Z","event":"GameLevels",
//    "parameters":[{"name":"GameType","type":"text","value":"Levels"},
//                  {"name":"Chapter","type":"int","value":0}]}
// Text is escaped (control characters, quotes, and bytes that are not UTF-8), so no
// parameter can break a line. Events sent before collection is switched on wait in
// memory and are written once it is.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    using Clock = std::function<std::string()>;  // the time stamp of an event

    explicit JsonLinesAnalytics(std::filesystem::path file, Clock clock = {});

    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void SetCollectionEnabled(bool enabled) override;
    bool collectionEnabled() const override;

    // One line of the file for an event.
    static std::string Line(std::string_view time, std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters);
    static std::string UtcNow();

private:
    void Append(const std::string& line);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    Clock clock_;
    std::ofstream out_;
    bool enabled_ = false;
    bool failed_ = false;
    std::vector<std::string> waiting_;
};

}  // namespace sdk
