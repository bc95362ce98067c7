// What the balance tool says while it plays and when it writes its files.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BalanceProgress.h"
#include "app/BalanceTool.h"

namespace {

using app::BalanceProgress;

// Covers what the balance tool tells its user: the progress text after each finished game, and the
// messages and files it leaves at the end. The progress tests give BalanceProgress a total, a
// number of games at once and whether it writes to a terminal, then join what After returns for a
// run of counts. The file tests share a fixture with a one-game report and a private temporary
// folder, and call WriteFiles once where it can succeed and once where it can't.
struct ProgressCase {
    const char* name;
    bool terminal;
    std::vector<std::size_t> done;
    std::string expected;  // everything written after those games, in order
};

// Shows a case by its name in GoogleTest's messages; it must stay in the same namespace as
// ProgressCase to be found.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressLine : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLine, IsRewrittenOnATerminalAndWrittenWholeElsewhere) {
    const BalanceProgress progress(20, 3, GetParam().terminal);
    std::string written;
    // After returns an empty string when nothing is due, so joining the pieces checks the silent
    // counts as well as the written ones.
    for (const std::size_t done : GetParam().done) written += progress.After(done);
    EXPECT_EQ(written, GetParam().expected);
}

// On a terminal each text starts with a carriage return and overwrites the one before, and only
// the last game adds a newline, so the shell prompt starts on a clean line. In a log there is no
// carriage return and every text is a full line.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ProgressLine,
    ::testing::Values(
        ProgressCase{"TerminalRewritesTheLine",
                     true,
                     {1, 2},
                     "\rbalance: 1/20 games (3 at once)\rbalance: 2/20 games (3 at once)"},
        ProgressCase{"TerminalEndsTheLastLine", true, {20}, "\rbalance: 20/20 games (3 at once)\n"},
        // Into a log: a whole line at each tenth (every two games of twenty), none between.
        ProgressCase{"LogWritesWholeLinesAtEachTenth",
                     false,
                     {1, 2, 3, 4},
                     "balance: 2/20 games (3 at once)\nbalance: 4/20 games (3 at once)\n"},
        ProgressCase{
            "LogEndsWithTheLastGame", false, {19, 20}, "balance: 20/20 games (3 at once)\n"},
        ProgressCase{"NothingBeforeTheFirstGame", false, {0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A tenth of three games is less than one game, so every game is due a line. This guards the case
// where the step between lines would round down to zero.
TEST(ProgressLine, IntoALogEveryLineEndsEvenWithFewGames) {
    const BalanceProgress progress(3, 1, false);
    std::string written;
    for (std::size_t done = 1; done <= 3; ++done) written += progress.After(done);
    EXPECT_EQ(written,
              "balance: 1/3 games (1 at once)\nbalance: 2/3 games (1 at once)\n"
              "balance: 3/3 games (1 at once)\n");
}

class BalanceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("gs-balance-files-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                   std::to_string(::getpid()));
        // Process ids are reused, so an earlier run that was cut short may have left this folder
        // behind.
        std::filesystem::remove_all(folder_);
        app::BalanceGame game{0, 0, app::BalanceGame::Player::Human, 1};
        app::BalanceGame::Outcome won;
        // Both flags are needed, because Summarise counts ended and won games separately.
        won.ended = won.won = true;
        won.seconds = 50;
        won.stars = 3;
        report_.Add(app::BalanceReport::Summarise(game, "New York", {won}));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    app::BalanceReport report_;
};

TEST_F(BalanceFiles, AreWrittenIntoANewFolderAndEachIsNamed) {
    // Neither this folder nor its parent exists yet, so WriteFiles has to create both levels.
    const auto folder = folder_ / "results";
    std::string said;
    // There is one note for the report's single row; it ends up as the last, quoted column of that
    // row in the CSV.
    EXPECT_TRUE(app::BalanceTool::WriteFiles(folder, report_, {"met: time"}, said));
    EXPECT_NE(said.find("table written to " + (folder / "balance.csv").string()), std::string::npos)
        << said;
    EXPECT_NE(said.find("chart written to " + (folder / "balance.png").string()), std::string::npos)
        << said;
    std::ifstream csv(folder / "balance.csv");
    const std::string text((std::istreambuf_iterator<char>(csv)), {});
    EXPECT_NE(text.find("\"New York\",0,human,1,1,1,0,1.000,50.0,"), std::string::npos) << text;
    EXPECT_NE(text.find(",\"met: time\"\n"), std::string::npos) << text;
    EXPECT_GT(std::filesystem::file_size(folder / "balance.png"), 0u);
}

TEST_F(BalanceFiles, ThatCannotBeWrittenAreNamedAndNotReportedAsWritten) {
    // A folder below a plain file cannot be made, not even by root.
    std::filesystem::create_directories(folder_);
    // The temporary stream closes at the end of this statement, so the plain file is in place
    // before WriteFiles tries to make a folder below it.
    std::ofstream(folder_ / "file") << "x";
    const auto folder = folder_ / "file" / "results";
    std::string said;
    // A folder that can't be made doesn't end the call early: the table and the chart are still
    // tried, and each adds its own message.
    EXPECT_FALSE(app::BalanceTool::WriteFiles(folder, report_, {}, said));
    EXPECT_NE(said.find("could not make the folder " + folder.string()), std::string::npos) << said;
    EXPECT_NE(said.find("could not write the table to " + (folder / "balance.csv").string()),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("could not write the chart to " + (folder / "balance.png").string()),
              std::string::npos)
        << said;
    // The failure messages say "write the table to", so this search matches only a claim of
    // success.
    EXPECT_EQ(said.find("written to"), std::string::npos) << said;
}

}  // namespace
