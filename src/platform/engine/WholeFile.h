#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// A file that appears whole or not at all: it is written under a temporary name beside the
// target and renamed over it once complete, so a full disk or a killed run never leaves a
// truncated file where a reader expects a finished one. A failed write removes the
// temporary file, and the target keeps what it held. A target that exists and is no regular
// file (a device such as /dev/full, a pipe) cannot be replaced: it is written in place.
class WholeFile {
public:
    // Writes the file's content to the path it is given; false when that failed.
    using Writer = std::function<bool(const std::filesystem::path& file)>;

    // False when the writer failed or the finished file could not take the target's name.
    static bool Write(const std::filesystem::path& target, const Writer& write);
    // The temporary name a write of `target` uses in this process.
    static std::filesystem::path TemporaryName(const std::filesystem::path& target);
};

}  // namespace engine
