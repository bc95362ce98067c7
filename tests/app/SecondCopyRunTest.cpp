// A run without a window cannot ask the player what to do when another copy of the game owns
// its profile: it says so on stderr, exits non-zero and leaves the profile alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "platform/engine/Log.h"
#include "platform/prefs/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

TEST(SecondCopyRun, AHeadlessRunOnAProfileAnotherCopyOwnsStopsAndSaysSo) {
    engine::Log::SetEcho(false);
    testsupport::TempFolder folder;
    auto held = prefs::DataFolderLock::Outcome::Unavailable;
    const auto firstCopy = prefs::DataFolderLock::Take(folder.Path(), held);
    ASSERT_EQ(held, prefs::DataFolderLock::Outcome::Held);
    for (const bool screenshot : {false, true}) {
        SCOPED_TRACE(screenshot ? "a screenshot" : "headless");
        app::Options options;
        options.headless = !screenshot;
        if (screenshot) options.screenshot = folder / "shot.png";
        options.frames = 5;
        options.seed = 1;
        options.dataDir = folder.Path();
        testing::internal::CaptureStderr();
        const int status = app::App(options).Run();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(status, 0);
        EXPECT_NE(said.find("another copy of the game is running on the profile in " +
                            folder.Path().string()),
                  std::string::npos)
            << said;
        EXPECT_FALSE(std::filesystem::exists(folder / "profile.db"))
            << "the other copy's profile is not touched";
        EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
    }
}

}  // namespace
