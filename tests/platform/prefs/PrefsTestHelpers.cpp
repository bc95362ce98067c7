/*
 * Helpers for the preferences tests that pick the error lines out of the captured log, read and
 * write whole files as raw bytes, and look for files that may not exist.
 */
#include "platform/prefs/PrefsTestHelpers.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/Log.h"

namespace prefs::testing {

std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
    std::error_code ec;
    // This overload reports failure through ec instead of throwing.
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0 : size;
}

std::vector<std::filesystem::path> SqliteCompanions(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion)) found.push_back(companion);
    }
    return found;
}

}  // namespace prefs::testing
