#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool demo = false;
    bool help = false;
    std::optional<long long> frames;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> exportSounds;
    std::optional<std::filesystem::path> screenshot;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const std::string_view> args);
std::string UsageText();

}  // namespace app
