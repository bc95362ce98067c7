// A normal start (no --scene): the start-up scene, then the main menu, with the analytics
// events written to the data folder's JSON-lines file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "support/TempFolder.h"

namespace {

TEST(NormalStart, SixHundredHeadlessFramesEndOnTheMainMenuWithTheEventsInTheDataFolder) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
    engine::World::Reset();
    testsupport::TempFolder folder;
    app::Options options;
    options.headless = true;
    options.frames = 600;
    options.seed = 1;
    options.dataDir = folder.Path();
    ASSERT_EQ(app::App(options).Run(), 0);
    EXPECT_TRUE(engine::Log::Contains("Stopped after 600 frames in scene \"MainMenuScene\""));

    std::ifstream in(folder / "analytics.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    EXPECT_NE(events.str().find("\"event\":\"SplashScene\""), std::string::npos) << events.str();
    EXPECT_NE(events.str().find("\"event\":\"MenuScene\""), std::string::npos) << events.str();
}

}  // namespace
