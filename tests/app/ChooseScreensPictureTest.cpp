// The level page, both level panels, the character page and each customisation tab as the
// software renderer draws them on a 16:9 and a 4:3 window: cards, panels and buttons show
// in their colours where a finger finds them. With GS_MENU_PICTURES set to a folder, the
// pictures are also written there to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ChooseLevelController.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "scenes/ChooseScreenFixture.h"
#include "support/ScreenSizes.h"

namespace {

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

// The blue limit of 120 keeps white and cream out, since both have high blue; the green range
// leaves out plain red and bright yellow.
bool Orange(SDL_Color c) {
    return c.r > 200 && c.g > 110 && c.g < 230 && c.b < 120;
}
// Grey means the channels lie close together and red is neither dark nor near white: (150, 150,
// 160) passes, while (255, 255, 255) fails the 220 limit.
bool Grey(SDL_Color c) {
    return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 30 && c.r > 90 && c.r < 220;
}
// The sums are computed as int, so they cannot wrap at 255: with red at 240, green would need more
// than 270 and the test fails.
bool Greenish(SDL_Color c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
// Blue above 150 keeps this apart from Orange, which needs blue below 120, so no colour passes
// both.
bool Light(SDL_Color c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

}  // namespace

class ChooseScreensPicture : public ChooseScreenTest {
protected:
    // Offsets are in units of a 1080-high canvas, with dy pointing up, so one offset fits both
    // window sizes. On a viewport 720 high the scale is 0.667, and dy = 95 samples about 63 pixels
    // above the centre. A failed lookup is only recorded and the sampling still goes on.
    SDL_Color PixelAt(const std::string& path, float dx = 0, float dy = 0) {
        engine::Vec2 centre;
        EXPECT_TRUE(
            ui::CanvasLayout::ScreenCentre(Object(path), render::Screen::viewport(), centre))
            << path;
        const float scale = render::Screen::viewport().h / 1080.0f;
        return picture_->PixelAt(static_cast<int>(centre.x + dx * scale),
                                 static_cast<int>(centre.y - dy * scale));
    }
    // The pixel checks read the picture drawn here, so a change of scene has to be followed by a
    // new Render before it can be checked. The state and the size's name together form the file
    // name, which keeps the two windows' pictures apart.
    void Render(const std::string& state, const Size& size) {
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_MENU_PICTURES")) {
            picture_->SavePng(std::filesystem::path(folder) / (state + "-" + size.name + ".png"));
        }
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The Step lets the
    // scene run one frame after the click.
    void Press(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Step();
    }
    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(ChooseScreensPicture, TheLevelPageAndItsPanelsShowOnWideAndSquarerWindows) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        // The fixture is set up and torn down by hand round each size, so that no size starts from
        // the state the previous one left. GoogleTest also calls the pair round the whole body, so
        // both must bear being run twice in a row.
        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture_);
        GameManager::GetChapters();
        // The win has to come before the page opens: the checks below count on Card0 being
        // completed, Card1 open and Card2 still locked.
        Win(0, 0, 2, 640);
        Open("ChooseLevelsScene");
        Render("levels", size);
        EXPECT_TRUE(Orange(PixelAt("Chapters/Chapter1/Cards/Card1", 0, 95))) << "an open card";
        EXPECT_TRUE(Grey(PixelAt("Chapters/Chapter1/Cards/Card2", 0, 95))) << "a locked card";
        EXPECT_TRUE(Greenish(PixelAt("Coins/Plus", 18, 18)));

        Press("Chapters/Chapter1/Cards/Card1");
        // The panel gets a second of game time before it is pictured; the close further down gets
        // 1.2 seconds before the next card is pressed.
        StepSeconds(1);
        Render("new-level", size);
        EXPECT_TRUE(Greenish(PixelAt("NewLevelPanel/Body/Play", -180, 0)));
        EXPECT_TRUE(Light(PixelAt("NewLevelPanel/Body", -480, 0)));
        Press("NewLevelPanel/Body/Close");
        StepSeconds(1.2);

        Press("Chapters/Chapter1/Cards/Card0");
        StepSeconds(1);
        Render("completed-level", size);
        EXPECT_TRUE(Greenish(PixelAt("CompleteLevelPanel/Body/Play", -180, 0)));
        EXPECT_TRUE(Orange(PixelAt("CompleteLevelPanel/Body/Stars/Star1"))) << "a lit star";
        TearDown();
    }
}

TEST_F(ChooseScreensPicture, TheCharacterPageAndEveryCustomisationTabShow) {
    // These words only name the picture files. Their order must follow Tab0 to Tab3 and their
    // number the loop's 4, and items must stay last, because the check after the loop reads the
    // picture that the last pass left.
    const char* tabs[] = {"outfits", "farts", "stealth-farts", "items"};
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture_);
        Open("ChooseCharacterScene");
        Render("characters", size);
        EXPECT_TRUE(Greenish(PixelAt("ChoosePanel/Play", -190, 0)));
        EXPECT_TRUE(Orange(PixelAt("ChoosePanel/Customise", -190, 0)));
        // Lily's card: her pink card behind her.
        const SDL_Color card = PixelAt("ChoosePanel/Pages/Page0/Card0", -100, 120);
        // Pink is told by green lying below 200 while red and blue are high; a white card would
        // fail on green.
        EXPECT_TRUE(card.r > 200 && card.g < 200 && card.b > 150)
            << "Lily's card: " << int(card.r) << "," << int(card.g) << "," << int(card.b);

        Press("ChoosePanel/Customise");
        for (int tab = 0; tab < 4; ++tab) {
            Press("EditPanel/Tabs/Tab" + std::to_string(tab));
            Step();
            Render(std::string("customise-") + tabs[tab], size);
            EXPECT_TRUE(Greenish(PixelAt("EditPanel/Buy/Apply", -190, 0)));
        }
        // The first outfit and the first of each effect list are owned: their pictures.
        EXPECT_TRUE(Light(PixelAt("EditPanel/TabPages/Items/Pages/Page0/Item0", 80, 80)));
        TearDown();
    }
}
