#include "platform/engine/WholeFile.h"

#include <system_error>

#include "platform/engine/Log.h"

namespace engine {

std::filesystem::path WholeFile::TemporaryName(const std::filesystem::path& target) {
    return target.string() + ".part";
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
