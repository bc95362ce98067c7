/*
 * Turns command-line arguments into an Options value, or into one error text. A single table of
 * flags drives both the parser and the help: each row carries its name, what its value looks like,
 * its help line and a function that checks the value and stores it. ParseOptions looks up each
 * argument in the table, finds its value, runs the row's function and stops at the first refusal.
 * Only when all arguments are taken does it check which flags need or exclude each other.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/LogFile.h"
#include "platform/sdk/ScoreServiceAddress.h"

namespace app {

namespace {

// Takes the text only as a whole number within min and max, both included. An empty text, a
// leading space or plus sign, and anything left over all give no number: "12x" stops at the x, so
// `end` falls short of the text's end. A number too big for the type comes back as an error in
// `ec` and does not wrap round, so 4294967296 is refused as a 32-bit seed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// One row per flag: adding a flag is adding a row.
struct Flag {
    // With its leading dashes, as FindFlag compares it.
    std::string_view name;
    // Being empty or not decides whether the parser takes a value at all; the wording itself only
    // appears in the help and in the error for a missing value.
    std::string_view value;  // empty for a switch
    std::string_view help;
    // Returns an error text, or empty when the value was taken.
    std::function<std::string(Options&, std::string_view)> apply;
};

// Built on the first call and kept until the program ends, so the pointers FindFlag gives out stay
// valid. The order of the rows is the order of the help text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", "", "no window and no audio device; exactly 1/60 s per frame",
         [](Options& o, std::string_view) {
             o.headless = true;
             return std::string();
         }},
        {"--demo", "", "an autoplayed level game to its result, then one result line",
         [](Options& o, std::string_view) {
             o.demo = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames and exit 0",
         [](Options& o, std::string_view v) {
             // The parsed number goes straight into the optional, so a refused text leaves it
             // empty, and that same emptiness picks the error text. 0 is refused, as the first
             // frame is number 1.
             o.frames = ParseNumber<long long>(v, 1, std::numeric_limits<long long>::max());
             return o.frames ? std::string() : "a whole number of frames above 0";
         }},
        {"--seed", "S", "seed of the random source (0 to 4294967295)",
         [](Options& o, std::string_view v) {
             o.seed = ParseNumber<std::uint32_t>(v, 0, std::numeric_limits<std::uint32_t>::max());
             return o.seed ? std::string() : "a whole number from 0 to 4294967295";
         }},
        {"--data-dir", "DIR", "keep the player's profile in DIR",
         [](Options& o, std::string_view v) {
             // An empty value gets here through "--data-dir=" or an empty argument.
             if (v.empty()) return std::string("a folder");
             o.dataDir = std::filesystem::path(v);
             return std::string();
         }},
        {"--scores", "URL",
         "send games to the shared leaderboard's service at URL (http://host:port)",
         [](Options& o, std::string_view v) {
             // The address is checked here, so a bad one stops the start with an error.
             if (!sdk::ScoreServiceAddress::Usable(v))
                 return std::string(
                     "an http:// or https:// address of a host, with a port if need be");
             // Copied, because `v` only views the caller's argument.
             o.scores = std::string(v);
             return std::string();
         }},
        {"--scene", "NAME", "start on the scene NAME",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a scene name");
             o.scene = std::string(v);
             return std::string();
         }},
        {"--export-sounds", "DIR", "write every sound of the game as DIR/<name>.wav and exit",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a folder");
             o.exportSounds = std::filesystem::path(v);
             return std::string();
         }},
        {"--game-type", "Levels|Record", "start a level game or a record game directly",
         [](Options& o, std::string_view v) {
             if (v != "Levels" && v != "Record") return std::string("Levels or Record");
             o.gameType = std::string(v);
             return std::string();
         }},
        {"--chapter", "C", "the chapter of that game, from 0 (default 0)",
         [](Options& o, std::string_view v) {
             // Checks the range alone; whether the content has such a chapter is not known at this
             // point.
             o.chapter = ParseNumber<int>(v, 0, 1000);
             return o.chapter ? std::string() : "a chapter number from 0";
         }},
        {"--level", "L", "the level of that chapter, from 0 (default 0)",
         [](Options& o, std::string_view v) {
             o.level = ParseNumber<int>(v, 0, 1000);
             return o.level ? std::string() : "a level number from 0";
         }},
        {"--autoplay", "", "a built-in player plays the street game with the pointer",
         [](Options& o, std::string_view) {
             o.autoplay = true;
             return std::string();
         }},
        {"--player", "perfect|human|screen", "the built-in player of --autoplay and --demo",
         [](Options& o, std::string_view v) {
             // Names are matched exactly, in lower case.
             if (v != "perfect" && v != "human" && v != "screen")
                 return std::string("perfect, human or screen");
             o.player = std::string(v);
             return std::string();
         }},
        {"--stats", "", "with --demo: a second line with game time and cover share",
         [](Options& o, std::string_view) {
             o.stats = true;
             return std::string();
         }},
        {"--balance", "",
         "play every level and the record game with both players; table, CSV, chart",
         [](Options& o, std::string_view) {
             o.balance = true;
             return std::string();
         }},
        {"--check", "",
         "with --balance: exit 1 unless the perfect player wins every level in 5 min",
         [](Options& o, std::string_view) {
             o.check = true;
             return std::string();
         }},
        {"--seeds", "N", "with --balance: seeds per level and player (default 20)",
         [](Options& o, std::string_view v) {
             // `seeds` is a plain number and not an optional, so it is set only on success and
             // otherwise keeps its default.
             const auto n = ParseNumber<int>(v, 1, kMostBalanceSeeds);
             if (n) o.seeds = *n;
             return n ? std::string()
                      : fmt::format("a number of seeds from 1 to {}", kMostBalanceSeeds);
         }},
        {"--seed-base", "S", "with --balance: the first of its seeds (default: new ones each run)",
         [](Options& o, std::string_view v) {
             // The limit is also the one the balance tool draws its own bases from, so each base
             // it prints is accepted here.
             o.seedBase = ParseNumber<std::uint32_t>(v, 0, kLastBalanceSeedBase);
             return o.seedBase ? std::string()
                               : fmt::format("a whole number from 0 to {}", kLastBalanceSeedBase);
         }},
        {"--threads", "N", "with --balance: games at once (default: the cores, at most 6)",
         [](Options& o, std::string_view v) {
             // 0 is refused; in BalanceTool::Threads a count that is not above 0 means going by
             // the cores.
             const auto n = ParseNumber<int>(v, 1, 256);
             if (n) o.threads = *n;
             return n ? std::string() : "a number of threads from 1 to 256";
         }},
        {"--out", "DIR", "with --balance: the folder of balance.csv and balance.png (default: .)",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a folder");
             o.out = std::filesystem::path(v);
             return std::string();
         }},
        {"--screenshot", "FILE",
         "draw the last frame (--frames N) with the software renderer into FILE (PNG)",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a file name");
             o.screenshot = std::filesystem::path(v);
             return std::string();
         }},
        {"--record", "FILE", "write the chosen game (--demo or --game-type) as a replay to FILE",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a file name");
             o.record = std::filesystem::path(v);
             return std::string();
         }},
        {"--replay", "FILE", "play the replay FILE back headless; the demo's result line",
         [](Options& o, std::string_view v) {
             if (v.empty()) return std::string("a file name");
             o.replay = std::filesystem::path(v);
             // A replay implies --headless, so the user need not give both.
             o.headless = true;
             return std::string();
         }},
        {"--size", "WxH", "the window or screenshot in pixels, e.g. 1024x768",
         [](Options& o, std::string_view v) {
             // Splits at the first small x: "1024x768" gives 1024 and 768. In "1024x768x2" the
             // second part is "768x2", which ParseNumber refuses.
             const auto x = v.find('x');
             if (x == std::string_view::npos) return std::string("a size WIDTHxHEIGHT");
             const auto w = ParseNumber<int>(v.substr(0, x), 64, 8192);
             // With nothing after the x this is an empty text, which is refused like any other bad
             // number.
             const auto h = ParseNumber<int>(v.substr(x + 1), 64, 8192);
             if (!w || !h) return std::string("a size WIDTHxHEIGHT, each from 64 to 8192");
             o.size = std::pair{*w, *h};
             return std::string();
         }},
        {"--version", "", "print the game's version and exit",
         [](Options& o, std::string_view) {
             o.version = true;
             return std::string();
         }},
        {"--help", "", "show this help",
         [](Options& o, std::string_view) {
             o.help = true;
             return std::string();
         }},
    };
    return flags;
}

// Needs the full name, with no short forms; null when no row has it. A plain search is enough for
// a table this small, read once per argument.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& f : Flags()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

}  // namespace

// Each element is read as a flag or as the value of the one before, so `args` must not hold the
// program's name. On an error the options may be partly filled, so callers must look at `error`
// first. A flag given twice keeps its last value: "--seed 1 --seed 2" ends as 2.
ParsedOptions ParseOptions(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Cuts at the first equals sign only, so "--out=a=b" gives the folder "a=b". Arguments
        // without the two dashes are left whole.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) {
            // Names the argument as typed, including a value after an equals sign, since `arg` may
            // have been cut by now.
            parsed.error = fmt::format("unknown flag '{}'", args[i]);
            return parsed;
        }
        std::string_view value;
        if (!flag->value.empty()) {
            if (hasInlineValue) {
                // The flag keeps its inline value even when that is empty; the row's own function
                // decides whether empty will do.
                value = inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves `i` on as well, so the value is not read as a flag in the next round.
                // Whatever stands there is taken, even if it begins with dashes.
                value = args[++i];
            } else {
                parsed.error = fmt::format("{} needs a value {}", flag->name, flag->value);
                return parsed;
            }
        } else if (hasInlineValue) {
            // "--demo=1" ends here, so that a value given to a switch is not silently dropped.
            parsed.error = fmt::format("{} takes no value", flag->name);
            return parsed;
        }
        // A switch gets an empty value, which its function ignores. A text that comes back says
        // what was expected and completes the message: "--frames 0: expected a whole number of
        // frames above 0".
        if (std::string expected = flag->apply(parsed.options, value); !expected.empty()) {
            parsed.error = fmt::format("{} {}: expected {}", flag->name, value, expected);
            return parsed;
        }
    }
    // A flag that only changes another mode is an error without it: ignored, the game
    // would run on with nobody to see it.
    if (parsed.options.screenshot && !parsed.options.frames) {
        // These checks wait until the loop is over, so the flags may come in any order:
        // --screenshot may stand before or after --frames.
        parsed.error = "--screenshot needs --frames N (the frame to draw)";
    } else if (parsed.options.stats && !parsed.options.demo) {
        parsed.error = "--stats needs --demo (it reports on the demo's game)";
    } else if (parsed.options.check && !parsed.options.balance) {
        parsed.error = "--check needs --balance (it checks the balance tool's levels)";
    }
    // A second chain, run whatever the first one found. If both find something, the later message
    // replaces the earlier, so the caller still gets one error.
    const Options& o = parsed.options;
    // Recording needs a game started from the command line; either way of choosing one will do.
    if (o.record && !o.demo && !o.gameType) {
        parsed.error = "--record needs a chosen game (--demo or --game-type)";
    } else if (o.replay &&
               (o.record || o.demo || o.gameType || o.seed || o.chapter || o.level || o.autoplay)) {
        parsed.error = "--replay plays the game its file names; it takes no other game flags";
    }
    return parsed;
}

// Built from the same table as the parser, so a new row shows up here by itself.
std::string UsageText(const std::filesystem::path& dataFolder) {
    std::string text = "usage: gassy-street [flags]\n\n";
    for (const Flag& f : Flags()) {
        const std::string left =
            f.value.empty() ? std::string(f.name) : fmt::format("{} {}", f.name, f.value);
        // 26 is a least width and cuts nothing: "--player perfect|human|screen" has 29 characters,
        // so its help text starts three columns further right than the others.
        text += fmt::format("  {:<26} {}\n", left, f.help);
    }
    // The newest log has no number, so the highest number is one less than the runs kept.
    text += fmt::format(
        "\nThe profile and the log of each run are kept in {} (or the --data-dir folder):\n"
        "{} is the last run's log, {}.1 to .{} the runs before it.\n",
        dataFolder.string(), engine::LogFile::kName, engine::LogFile::kName,
        engine::LogFile::kRunsKept - 1);
    return text;
}

// GS_VERSION is a macro that must be defined when this is compiled. The line end is included, so
// the text can be printed as it is.
std::string VersionText() {
    return fmt::format("gassy-street {}\n", GS_VERSION);
}

}  // namespace app
