/*
 * Writes analytics events as JSON lines to a file of limited size. LogEvent builds the line, then
 * under the mutex either keeps it in memory or appends it, depending on whether collection is on;
 * switching collection on writes the kept lines in order. Append opens the file at the first
 * write, rotates it when full and, once a write has failed, drops whatever follows.
 */
#include "platform/sdk/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/FrameLoopQueue.h"

namespace sdk {

namespace {
// Events held before collection is on; beyond this the oldest go.
constexpr std::size_t kMaxWaiting = 1000;
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Clock clock,
                                       std::uintmax_t maxBytes)
    : file_(std::move(file)),
      clock_(clock ? std::move(clock) : Clock(&JsonLinesAnalytics::UtcNow)),
      maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesAnalytics::OlderFile(const std::filesystem::path& file) {
    // The suffix goes after the whole name: events.jsonl becomes events.jsonl.1.
    return file.string() + ".1";
}

std::string JsonLinesAnalytics::UtcNow() {
    const auto now = std::chrono::system_clock::now();
    // Milliseconds within the current second: 1500 ms since the epoch leaves 500, which gives
    // 1970-01-01T00:00:01.500Z.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms));
    return text;
}

std::string JsonLinesAnalytics::Line(std::string_view time, std::string_view name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    // The ordered type keeps the keys as they are added: time, event, parameters.
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = name;
    auto list = nlohmann::ordered_json::array();
    for (const auto& p : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        entry["type"] = p.IsText() ? "text" : "int";
        if (p.IsText())
            entry["value"] = p.Text();
        else
            entry["value"] = p.Number();
        list.push_back(std::move(entry));
    }
    line["parameters"] = std::move(list);
    // dump() escapes every control character; bytes that are not UTF-8 become U+FFFD
    // instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// An earlier run may have left lines in the file, so the count starts from its present length.
// Errors are ignored here, since a file that did not open shows up as a failed write in Append.
void JsonLinesAnalytics::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    out_.open(file_, std::ios::app | std::ios::binary);
    const auto size = std::filesystem::file_size(file_, ignored);
    bytes_ = ignored ? 0 : size;
}

void JsonLinesAnalytics::Rotate() {
    out_.close();
    std::error_code error;
    std::filesystem::rename(file_, OlderFile(file_), error);
    // A file that cannot be moved aside is emptied: it must not grow without end.
    out_.open(file_, std::ios::trunc | std::ios::binary);
    bytes_ = 0;
}

// The caller must hold mutex_, which guards the stream, the byte count and the failure flag.
void JsonLinesAnalytics::Append(const std::string& line) {
    if (failed_) return;
    if (!out_.is_open()) Open();
    const std::uintmax_t lineBytes = line.size() + 1;
    // With a limit of 100 and 90 bytes written, a line of 10 characters takes 11 with its newline
    // and would make 101, so the file rotates first. An empty file takes the line whatever its
    // length, as rotating would only replace the older file with an empty one.
    if (bytes_ > 0 && bytes_ + lineBytes > maxBytes_) Rotate();
    out_ << line << '\n';
    out_.flush();
    bytes_ += lineBytes;
    if (!out_) {
        failed_ = true;  // said once; the game goes on without analytics
        // Events may come from another thread; the log belongs to the frame loop.
        FrameLoopQueue::Post([line = "Analytics: cannot write " + file_.string() +
                                     "; events are dropped"] { engine::Log::Error(line); });
    }
}

void JsonLinesAnalytics::LogEvent(std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    // Built before the lock is taken, so a waiting event keeps the time it was logged. The clock
    // may therefore be called from several threads at once.
    std::string line = Line(clock_(), name, parameters);
    std::lock_guard lock(mutex_);
    if (!enabled_) {
        if (waiting_.size() >= kMaxWaiting) waiting_.erase(waiting_.begin());
        waiting_.push_back(std::move(line));
        return;
    }
    Append(line);
}

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
    if (!enabled_) return;
    for (const auto& line : waiting_) Append(line);
    waiting_.clear();
}

bool JsonLinesAnalytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

}  // namespace sdk
