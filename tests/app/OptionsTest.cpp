// The command line of gassy-street: what each flag sets, and the clear errors.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// One row of the table below: the arguments as they would follow the program's name, and the
// outcome expected of them.
struct CommandLine {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The views own no text; the rows fill them from string literals, which live as long as the
    // program.
    std::vector<std::string_view> args;
    const char* error;  // fragment of the error, or empty when the line is accepted
};
// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name; without
// it the row would appear as raw bytes.
void PrintTo(const CommandLine& c, std::ostream* os) {
    *os << c.name;
}

class Flags : public ::testing::TestWithParam<CommandLine> {};

// Runs once for each row. Only the error is compared here; the values that the flags set are
// checked in FlagValues.
TEST_P(Flags, AreAcceptedOrRejectedWithAClearMessage) {
    const auto parsed = app::ParseOptions(GetParam().args);
    const std::string expected = GetParam().error;
    // An accepted line needs its own branch: searching for an empty fragment succeeds in any text,
    // so the other check would pass even if an error were reported.
    if (expected.empty()) {
        EXPECT_EQ(parsed.error, "");
    } else {
        // Only a fragment has to occur, so the wording around it may change without breaking the
        // row.
        EXPECT_NE(parsed.error.find(expected), std::string::npos) << parsed.error;
    }
}

// Several rows sit on either side of a limit. Seeds end at 4294967295, the largest 32-bit unsigned
// value, so 4294967296 is refused. The seed base ends 10000 lower, the most that --seeds allows:
// 4294957295 + 10000 = 4294967295, and 4294957296 is refused. Values are given both as the next
// argument and after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Flags,
    ::testing::Values(
        CommandLine{"Empty", {}, ""},
        CommandLine{"All",
                    {"--headless", "--frames", "10", "--seed", "7", "--data-dir", "/tmp/x",
                     "--scene", "Gallery", "--demo"},
                    ""},
        CommandLine{"InlineValue", {"--frames=5"}, ""},
        CommandLine{"UnknownFlag", {"--fly"}, "unknown flag '--fly'"},
        CommandLine{"MissingValue", {"--frames"}, "--frames needs a value N"},
        CommandLine{"ZeroFrames", {"--frames", "0"}, "above 0"},
        CommandLine{"ScoresAddress", {"--scores", "http://127.0.0.1:8017"}, ""},
        CommandLine{
            "ScoresWithAPath", {"--scores", "http://host/x"}, "an http:// or https:// address"},
        CommandLine{"TextFrames", {"--frames", "ten"}, "above 0"},
        CommandLine{"TrailingJunk", {"--frames", "10x"}, "above 0"},
        CommandLine{"NegativeSeed", {"--seed", "-1"}, "0 to 4294967295"},
        CommandLine{"HugeSeed", {"--seed", "4294967296"}, "0 to 4294967295"},
        CommandLine{"EmptyScene", {"--scene="}, "a scene name"},
        CommandLine{"ExportSounds", {"--export-sounds", "/tmp/sounds"}, ""},
        CommandLine{"ExportSoundsNoDir", {"--export-sounds="}, "a folder"},
        CommandLine{"SwitchWithValue", {"--headless=yes"}, "takes no value"},
        CommandLine{"DirectGame",
                    {"--game-type", "Levels", "--chapter", "1", "--level", "7", "--autoplay"},
                    ""},
        CommandLine{"RecordGame", {"--game-type=Record"}, ""},
        CommandLine{"UnknownGameType", {"--game-type", "Tutorial"}, "Levels or Record"},
        CommandLine{"NegativeChapter", {"--chapter", "-1"}, "a chapter number from 0"},
        CommandLine{"TextLevel", {"--level", "two"}, "a level number from 0"},
        CommandLine{"Size", {"--size", "1024x768"}, ""},
        CommandLine{"SizeWithoutHeight", {"--size", "1024"}, "WIDTHxHEIGHT"},
        CommandLine{"TinySize", {"--size", "8x8"}, "from 64 to 8192"},
        CommandLine{"Screenshot", {"--headless", "--screenshot", "a.png", "--frames", "3"}, ""},
        CommandLine{"Balance", {"--balance", "--seeds", "5", "--threads=2", "--out", "/tmp/b"}, ""},
        CommandLine{"HumanPlayer", {"--demo", "--stats", "--player", "human"}, ""},
        CommandLine{"ScreenOnlyPlayer", {"--demo", "--stats", "--player", "screen"}, ""},
        CommandLine{"UnknownPlayer", {"--player", "robot"}, "perfect, human or screen"},
        CommandLine{"NoSeeds", {"--seeds", "0"}, "from 1 to 10000"},
        CommandLine{"SeedBase", {"--balance", "--seed-base", "4294957295"}, ""},
        CommandLine{"SeedBaseTooHigh", {"--seed-base", "4294957296"}, "from 0 to 4294957295"},
        CommandLine{"NegativeSeedBase", {"--seed-base", "-3"}, "from 0 to 4294957295"},
        CommandLine{"TooManyThreads", {"--threads", "999"}, "from 1 to 256"},
        CommandLine{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "needs --frames N"},
        CommandLine{"StatsWithoutDemo", {"--stats", "--headless"}, "--stats needs --demo"},
        CommandLine{"CheckWithoutBalance", {"--check", "--seeds", "2"}, "--check needs --balance"},
        CommandLine{"CheckWithBalance", {"--balance", "--check"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlagValues, LandInTheOptions) {
    const std::vector<std::string_view> args = {"--headless", "--frames",   "10",
                                                "--seed",     "4294967295", "--data-dir",
                                                "/tmp/x",     "--scene",    "Gallery"};
    // Taking the options by value keeps them after the temporary parse result is gone.
    const auto o = app::ParseOptions(args).options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    // The top of the range shows that the seed is not squeezed through a signed 32-bit number,
    // which ends at 2147483647.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(o.scene, "Gallery");
    // The usage text is only sampled, by looking for one flag with its placeholder.
    EXPECT_NE(app::UsageText("/home/p/.local/share/gassy-street").find("--frames N"),
              std::string::npos);
}

}  // namespace
