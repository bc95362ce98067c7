#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace app {

// Seeds per level of the balance tool, and its highest seed base: every seed of a run stays a
// seed --seed takes.
inline constexpr int kMostBalanceSeeds = 10000;
inline constexpr std::uint32_t kLastBalanceSeedBase = 0xFFFFFFFFu - kMostBalanceSeeds;

// What the command line asked for.
struct Options {
    bool headless = false;
    bool demo = false;
    bool help = false;
    bool version = false;
    std::optional<long long> frames;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    // The shared leaderboard's service for this run (else the environment or the data folder).
    std::optional<std::string> scores;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> exportSounds;
    // A game chosen on the command line, started without the menus.
    std::optional<std::string> gameType;  // "Levels" or "Record"
    std::optional<int> chapter;
    std::optional<int> level;
    bool autoplay = false;
    // The built-in player of --autoplay and --demo: "perfect" or "human".
    std::string player = "perfect";
    // With --demo: a second line of figures (game time, cover share) for the balance tool.
    bool stats = false;
    // The balance tool: every level and the record game, headless, with both players.
    bool balance = false;
    // With --balance: only the perfect player and the levels; fails when one is not won in time.
    bool check = false;
    int seeds = 20;
    std::optional<std::uint32_t> seedBase;     // the first seed; none: a new one each run
    int threads = 0;                           // 0: the machine's cores, at most 6
    std::optional<std::filesystem::path> out;  // where the CSV and the chart go (default: .)
    std::optional<std::filesystem::path> screenshot;
    // The chosen game is written down as a replay into this file when it ends.
    std::optional<std::filesystem::path> record;
    // A recorded game played back headless, ending with the demo's result line.
    std::optional<std::filesystem::path> replay;
    // Pixels of the window or the screenshot; none gives the backend's own size.
    std::optional<std::pair<int, int>> size;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const std::string_view> args);
// The flags, and where the profile and the logs of a run are kept by default.
std::string UsageText(const std::filesystem::path& dataFolder);
std::string VersionText();

}  // namespace app
