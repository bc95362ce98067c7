/*
 * Reads a file as raw bytes in chunks of 64 KiB; the owning pointer closes it on each way out, and
 * an empty file gives an empty string.
 */
#include "platform/engine/FileText.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> FileText::Read(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, got);
    // fread gives 0 at the end and on an error alike; this check drops a partly read text.
    if (std::ferror(in.get())) return std::nullopt;
    return text;
}

}  // namespace engine
