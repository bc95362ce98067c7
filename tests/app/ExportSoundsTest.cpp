// gassy-street --export-sounds DIR: the whole sound set as WAV files, nothing else run.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "platform/engine/FileText.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace {

// The names checked are a sample of the set. The test does not create the sounds folder itself, so
// Run has to.
TEST(ExportSounds, WritesEverySoundAsAWaveFileNamedAfterIt) {
    engine::Log::SetEcho(false);
    testsupport::TempFolder folder;
    app::Options options;
    options.exportSounds = folder / "sounds";
    EXPECT_EQ(app::App(options).Run(), 0);
    for (const char* name :
         {"fart1.wav", "fart8.wav", "psh2.wav", "menu_loop.wav", "taxi_yellow.wav"})
        EXPECT_TRUE(std::filesystem::exists(folder / "sounds" / name)) << name;
}

TEST(ExportSounds, AFolderThatCannotBeMadeFails) {
    engine::Log::SetEcho(false);
    testsupport::TempFolder folder;
    app::Options options;
    // On Linux, /proc refuses new folders even to root, so the failure does not hang on the rights
    // of the user running the test.
    options.exportSounds = std::filesystem::path("/proc/no-such-place/sounds");
    EXPECT_EQ(app::App(options).Run(), 1);
}

// The length a wave file's header gives: what a whole file measures.
std::size_t DeclaredLength(const std::string& bytes) {
    if (bytes.size() < 8 || bytes.compare(0, 4, "RIFF") != 0) return 0;
    std::uint32_t riff = 0;
    for (int i = 0; i < 4; ++i)
        riff |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    return riff + 8u;
}

TEST(ExportSounds, ADiskThatFillsUpPartWayLeavesOnlyWholeWaveFiles) {
    engine::Log::SetEcho(false);
    testsupport::TempFolder folder;
    app::Options options;
    options.exportSounds = folder / "sounds";
    // A limit on the size of a file stands for a disk that fills up: the short sounds fit,
    // the music does not. The write fails with an error instead of the limit's signal.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int status = app::App(options).Run();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);

    EXPECT_EQ(status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "sounds" / "menu_loop.wav"));
    int whole = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "sounds")) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(entry.path().extension(), ".wav") << "no temporary file is left";
        const auto bytes = engine::FileText::Read(entry.path()).value_or("");
        EXPECT_EQ(DeclaredLength(bytes), bytes.size()) << "a truncated wave file";
        ++whole;
    }
    EXPECT_GT(whole, 0) << "the sounds that fit are written";
}

}  // namespace
