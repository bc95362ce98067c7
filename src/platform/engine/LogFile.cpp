#include "platform/engine/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path Numbered(const fs::path& folder, int run) {
    return folder /
           (run == 0 ? std::string(LogFile::kName) : fmt::format("{}.{}", LogFile::kName, run));
}

// The oldest file goes, each other one moves one number up.
void Rotate(const fs::path& folder) {
    std::error_code ec;
    fs::remove(Numbered(folder, LogFile::kRunsKept - 1), ec);
    for (int run = LogFile::kRunsKept - 2; run >= 0; --run) {
        if (fs::exists(Numbered(folder, run), ec))
            fs::rename(Numbered(folder, run), Numbered(folder, run + 1), ec);
    }
}
}  // namespace

std::string LogFile::Open(const fs::path& folder) {
    Close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    Rotate(folder);
    const fs::path path = Numbered(folder, 0);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::string error =
            fmt::format("Log: {} cannot be written ({}); the log goes to stderr only",
                        path.string(), std::strerror(errno));
        Log::Warning(error);
        return error;
    }
    // A line at a time: what a crash leaves is the log up to it.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    Log::SetFile(file);
    Log::Info("Log file: " + path.string());
    return {};
}

void LogFile::Close() {
    if (std::FILE* file = Log::SetFile(nullptr)) std::fclose(file);
}

}  // namespace engine
