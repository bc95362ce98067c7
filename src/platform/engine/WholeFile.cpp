#include "platform/engine/WholeFile.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {

std::filesystem::path WholeFile::TemporaryName(const std::filesystem::path& target) {
    // One temporary name per process: two runs writing the same file at once each finish
    // their own and the last rename wins, instead of one renaming the other's half.
    return target.string() + ".part." + std::to_string(getpid());
}

bool WholeFile::Write(const std::filesystem::path& target, const Writer& write) {
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return write(target);

    const auto temporary = TemporaryName(target);
    if (!write(temporary)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
    Log::Error("Cannot name the finished file " + target.string() + ": " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace engine
