/*
 * Sends each log line to stderr while echo is on, to the current file when one is set, and into a
 * capture in memory that the searches read back. Info, Warning and Error only pick a level; Write
 * does the work. Capture, echo flag and file pointer live in function-local statics, created on
 * first use.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
std::vector<LogLine>& capture() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& echo() {
    static bool on = true;
    return on;
}
std::FILE*& file() {
    static std::FILE* open = nullptr;
    return open;
}
void WriteLine(std::FILE* to, LogLevel level, std::string_view text) {
    // The precision passes the length along, since a string_view need not end in a null character.
    std::fprintf(to, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(text.size()),
                 text.data());
}
// A long-running game must not grow the capture without bound.
constexpr std::size_t kMaxCapturedLines = 100000;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (echo()) WriteLine(stderr, level, text);
    if (file()) WriteLine(file(), level, text);
    auto& lines = capture();
    // At 100,000 lines the oldest 50,000 go in one erase, so the costly shift comes once in 50,000
    // writes; the new line then makes 50,001.
    if (lines.size() >= kMaxCapturedLines)
        lines.erase(lines.begin(), lines.begin() + kMaxCapturedLines / 2);
    lines.push_back({level, std::string(text)});
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

const std::vector<LogLine>& Log::Captured() {
    return capture();
}
void Log::ClearCapture() {
    capture().clear();
}
void Log::SetEcho(bool on) {
    echo() = on;
}

std::FILE* Log::SetFile(std::FILE* to) {
    if (to) {
        // Replays only what the capture still holds: lines trimmed or cleared earlier do not reach
        // the new file.
        for (const auto& line : capture()) WriteLine(to, line.level, line.text);
    }
    // The former file comes back still open; closing it is up to the caller.
    return std::exchange(file(), to);
}

bool Log::Contains(std::string_view fragment, LogLevel level) {
    for (const auto& line : capture())
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

std::size_t Log::Count(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& line : capture())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
