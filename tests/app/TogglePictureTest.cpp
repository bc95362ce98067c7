// The toggles of the pause panel and of the main menu's settings, drawn by the software
// renderer on a 16:9 and a 4:3 window: in grey (as a player who cannot tell red from green
// sees them) a switch that is on and one that is off differ in shape, the knob standing on
// the right when on and on the left when off, and each toggle carries its icon. With
// GS_TOGGLE_PICTURES set to a folder the pictures are also written there to be looked at.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "SwitchPicture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuSceneFixture.h"
#include "scenes/StreetSceneFixture.h"
#include "support/ScreenSizes.h"

namespace {

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

// How far the knob's side must tip the grey balance, in grey levels (0 to 255): the knob is
// white, the track mid-grey in either colour.
constexpr float kKnobSide = 20;
constexpr float kShape = 15;

std::unique_ptr<backend::OffscreenBackend> Render(int width, int height, const std::string& name) {
    auto picture = backend::OffscreenBackend::Open(width, height);
    if (!picture) return picture;
    picture->RenderNow();
    if (const char* folder = std::getenv("GS_TOGGLE_PICTURES"))
        picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
    return picture;
}

}  // namespace

class TogglePicture : public MenuSceneTest {
protected:
    // Draws the toggle at `path` in its present state and again after a click; checks both.
    void ExpectStatesDifferInShape(const std::string& path, const std::string& name,
                                   const Size& size, const std::function<void()>& step) {
        engine::GameObject* object = Find(path);
        ASSERT_TRUE(object) << path;
        auto* control = object->GetComponent<ui::Toggle>();
        ASSERT_TRUE(control) << path;
        engine::GameObject* box = object->Find("Back");  // the switch's box, in either state
        ASSERT_TRUE(box);
        // The icon beside the switch, drawn.
        engine::GameObject* icon = object->Find("Icon");
        ASSERT_TRUE(icon) << path;
        EXPECT_TRUE(icon->activeInHierarchy() && icon->GetComponent<ui::Image>()->sprite) << path;

        const bool first = control->isOn();
        auto before = Render(size.width, size.height, name + "-" + (first ? "on" : "off"));
        ASSERT_TRUE(before);
        const testsupport::SwitchPicture a(*before, *box);
        ASSERT_TRUE(ui::EventSystem::Click(*object));
        step();
        ASSERT_NE(control->isOn(), first) << path;
        auto after = Render(size.width, size.height, name + "-" + (first ? "off" : "on"));
        ASSERT_TRUE(after);
        const testsupport::SwitchPicture b(*after, *box);
        ASSERT_TRUE(a.valid() && b.valid());
        const testsupport::SwitchPicture& on = first ? a : b;
        const testsupport::SwitchPicture& off = first ? b : a;
        EXPECT_LT(on.Balance(), -kKnobSide) << path << ": on, the knob is on the right";
        EXPECT_GT(off.Balance(), kKnobSide) << path << ": off, the knob is on the left";
        EXPECT_GT(on.ShapeDifference(off), kShape) << path;
    }
};

TEST_F(TogglePicture, EachPauseToggleShowsItsStateByShapeInGrey) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        StartGame(::GameType::Record, 0, 0);
        ASSERT_TRUE(Click("PauseButton"));
        StepSeconds(1);
        for (const char* name : {"Music", "Sounds", "Vibration"}) {
            SCOPED_TRACE(name);
            ExpectStatesDifferInShape(std::string("PausePanel/Body/") + name,
                                      std::string("pause-") + name + "-" + size.name, size,
                                      [] { Step(); });
        }
        TearDown();
    }
}

TEST_F(TogglePicture, EachSettingsToggleShowsItsStateByShapeInGrey) {
    namespace M = scenes::MenuLayout::MainMenu;
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        LaunchToMainMenu();
        CloseDailyRewards();
        ASSERT_TRUE(Click(M::kSettingsButton));
        Step();
        for (const char* path : {M::kMusicToggle, M::kSoundsToggle, M::kVibrationToggle,
                                 M::kTapToToggleToggle, M::kReducedMotionToggle}) {
            SCOPED_TRACE(path);
            const std::string name(path);
            ExpectStatesDifferInShape(
                path, "settings-" + name.substr(name.rfind('/') + 1) + "-" + size.name, size,
                [] { Step(); });
        }
        TearDown();
    }
}
