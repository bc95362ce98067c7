// The street screen as the software renderer draws it on a 16:9 and a 4:3 window, in
// play, paused and on both result panels: the controls sit where a thumb finds them, the
// panels show, and a 4:3 window letterboxes the whole screen. With GS_STREET_PICTURES set
// to a folder, the pictures are also written there to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "scenes/StreetSceneFixture.h"
#include "support/ScreenSizes.h"

namespace {

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

bool Greenish(SDL_Color c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
bool Light(SDL_Color c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

}  // namespace

class StreetScreenPicture : public StreetSceneTest {
protected:
    // The pixel at an object's centre, or that many canvas units below it.
    SDL_Color PixelAtCentreOf(const std::string& path, float below = 0) {
        engine::Vec2 centre;
        EXPECT_TRUE(
            ui::CanvasLayout::ScreenCentre(Object(path), render::Screen::viewport(), centre))
            << path;
        const float scale = render::Screen::viewport().h / 1080.0f;
        return picture_->PixelAt(static_cast<int>(centre.x),
                                 static_cast<int>(centre.y + below * scale));
    }
    void Render(const std::string& state, const Size& size) {
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_STREET_PICTURES")) {
            picture_->SavePng(std::filesystem::path(folder) / (state + "-" + size.name + ".png"));
        }
    }
    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(StreetScreenPicture, ControlsAndPanelsShowOnWideAndSquarerWindows) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture_);
        StartGame(::GameType::Levels, 0, 7, /*traffic=*/true);
        Step(240);
        Render("playing", size);
        EXPECT_TRUE(Greenish(PixelAtCentreOf("FartPanel/FartButton", 64)));  // below the cloud
        if (size.height * 16 != size.width * 9) {
            const SDL_Color bar = picture_->PixelAt(size.width / 2, 2);  // the letterbox
            EXPECT_LT(bar.r + bar.g + bar.b, 30);
        }

        ASSERT_TRUE(Click("PauseButton"));
        StepSeconds(1);
        Render("paused", size);
        EXPECT_TRUE(Greenish(PixelAtCentreOf("PausePanel/Body/Resume")));
        ASSERT_TRUE(Click("PausePanel/Body/Resume"));
        StepSeconds(1.2);

        FartController::FartProgress = 100;
        Step(2);
        StepSeconds(4);
        Render("lost", size);
        EXPECT_TRUE(Light(PixelAtCentreOf("LosePanel/Body/Objectives")));
        TearDown();

        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        LevelData level;
        level.points = 10;
        level.tasks = {MakeTask(::Tasks::Vehicle, 1, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        GamePoints::PointsGame = 10;
        GameManager::SetVehiclesCaught(1);
        Step();
        StepSeconds(4);
        Render("won", size);
        EXPECT_TRUE(Greenish(PixelAtCentreOf("WinPanel/Body/NextLevel", 30)));  // below its label
        TearDown();
    }
}
