#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Information, warning and error lines. Every line goes to stderr (unless muted), to the
// run's log file once there is one (LogFile), and into a capture that tests and tools read
// back.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Captured();
    static void ClearCapture();
    // True when some captured line of that level contains `fragment`.
    static bool Contains(std::string_view fragment, LogLevel level);
    static bool Contains(std::string_view fragment);
    static std::size_t Count(std::string_view fragment);

    // Tests mute stderr to keep their output readable; the capture still fills.
    static void SetEcho(bool echo);
    // The file every line is also written to (null: none). The lines captured so far are
    // written into a new file first. Returns the file before.
    static std::FILE* SetFile(std::FILE* file);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
