#pragma once

#include <cstdint>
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
// memory and are written once it is. The file never grows past `maxBytes`: the line that
// would take it past starts a new file, and the full one is kept as "<file>.1" (replacing
// the one kept before), so the data folder holds at most twice that.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    using Clock = std::function<std::string()>;  // the time stamp of an event
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path file, Clock clock = {},
                                std::uintmax_t maxBytes = kMaxBytes);

    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void SetCollectionEnabled(bool enabled) override;
    bool collectionEnabled() const override;

    // One line of the file for an event.
    static std::string Line(std::string_view time, std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters);
    static std::string UtcNow();
    // Where the full file is kept once a new one starts.
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

private:
    void Append(const std::string& line);
    void Open();
    // Keeps the full file as the older one and starts an empty one.
    void Rotate();

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    Clock clock_;
    std::uintmax_t maxBytes_;
    std::ofstream out_;
    std::uintmax_t bytes_ = 0;  // the open file's length
    bool enabled_ = false;
    bool failed_ = false;
    std::vector<std::string> waiting_;
};

}  // namespace sdk
