// gassy-street --export-sounds DIR: the whole sound set as WAV files, nothing else run.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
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

}  // namespace
