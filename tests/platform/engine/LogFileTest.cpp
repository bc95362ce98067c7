// The log file a player finds in the data folder: every line of the run, the runs before
// kept under numbered names, and a folder that takes no file costs nothing but a warning.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/LogFile.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearCapture();
        // A folder of this process's own: the same test may run in another process at once.
        folder_ = fs::path(GS_TEST_OUTPUT) / "log-file" /
                  (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override {
        engine::LogFile::Close();
        engine::Log::SetEcho(true);
    }
    // One run of the game: a line before the file opens, one after.
    void Run(int run) {
        engine::Log::ClearCapture();
        engine::Log::Info(fmt::format("before the file, run {}", run));
        ASSERT_EQ(engine::LogFile::Open(folder_), "");
        engine::Log::Warning(fmt::format("in the file, run {}", run));
        engine::LogFile::Close();
    }
    fs::path File(const std::string& suffix = "") const {
        return folder_ / (std::string(engine::LogFile::kName) + suffix);
    }
    fs::path folder_;
};

TEST_F(LogFileTest, HoldsTheLinesOfTheRunFromItsStart) {
    Run(1);
    const std::string text = Read(File());
    EXPECT_NE(text.find("[info] before the file, run 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] in the file, run 1\n"), std::string::npos) << text;
    engine::Log::Info("after the file was closed");
    EXPECT_EQ(Read(File()).find("after the file"), std::string::npos);
}

TEST_F(LogFileTest, KeepsTheRunsBeforeUnderNumberedNamesAndDropsTheOldest) {
    const int runs = engine::LogFile::kRunsKept + 2;
    for (int run = 1; run <= runs; ++run) Run(run);
    // The newest is the plain name, then .1, .2, ... one run older each.
    for (int age = 0; age < engine::LogFile::kRunsKept; ++age) {
        const fs::path file = File(age == 0 ? std::string() : fmt::format(".{}", age));
        EXPECT_NE(Read(file).find(fmt::format("run {}\n", runs - age)), std::string::npos) << file;
    }
    EXPECT_FALSE(fs::exists(File(fmt::format(".{}", engine::LogFile::kRunsKept))));
}

TEST_F(LogFileTest, AFolderThatTakesNoFileLeavesTheLogOnStderrWithAWarning) {
    // A plain file where the folder should be.
    fs::create_directories(folder_.parent_path());
    std::ofstream(folder_) << "not a folder";
    const std::string error = engine::LogFile::Open(folder_);
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_TRUE(engine::Log::Contains("cannot be written", engine::LogLevel::Warning));
    engine::Log::Info("the run goes on");
    EXPECT_EQ(Read(folder_), "not a folder");
    fs::remove(folder_);
}

}  // namespace
