/*
 * Walks a folder, sorts the relative names of its files and feeds each name, size and content
 * through one running 64-bit hash. The sort is needed because a directory walk has no fixed order.
 * Sixteen zeros also stand for a folder with no files to hash.
 */
#include "replay/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/FileText.h"

namespace replay {

namespace {

// FNV-1a, 64 bits: stable across machines and builds, which is all a fingerprint needs.
struct Fnv {
    std::uint64_t value = 0xcbf29ce484222325ULL;
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // A byte from 0x80 up would be sign-extended where char is signed and flip the upper
            // bits too, giving another hash there.
            value ^= static_cast<unsigned char>(c);
            value *= 0x100000001b3ULL;
        }
    }
};

}  // namespace

std::string ContentHash::Of(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // The name is relative, with forward slashes, so a settings.json in a subfolder still
        // counts.
        const std::string name = fs::relative(it->path(), folder, error).generic_string();
        if (name != "settings.json") names.push_back(name);
    }
    if (error || names.empty()) return std::string(16, '0');
    std::sort(names.begin(), names.end());
    Fnv hash;
    for (const std::string& name : names) {
        const auto bytes = engine::FileText::Read(folder / name);
        if (!bytes) return std::string(16, '0');
        hash.Add(name);
        hash.Add(std::string_view("\0", 1));
        hash.Add(fmt::format("{}", bytes->size()));
        hash.Add(*bytes);
    }
    return fmt::format("{:016x}", hash.value);
}

}  // namespace replay
