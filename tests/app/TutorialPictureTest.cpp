// The tutorial's messages as the software renderer draws them on a 16:9 and a 4:3 window:
// each step's message box, its arrow, the "oh" picture and the stealth highlight show where
// they belong; and every text of the tutorial fits its box in each of the 13 languages.
// With GS_STREET_PICTURES set to a folder, the pictures are also written there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/AccessibilityOptions.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/locale/Localization.h"
#include "platform/render/Screen.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"
#include "scenes/StreetSceneFixture.h"
#include "scenes/TutorialScreen.h"
#include "support/ScreenSizes.h"
#include "tutorial/TutorialController.h"

namespace {

using scenes::TutorialScreen;

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

// All three channels must be high, so the dimmed or coloured scene behind a message fails. Blue
// over 160 here and under 120 in Yellowish means that no colour passes both.
bool Light(SDL_Color c) {
    return c.r > 220 && c.g > 200 && c.b > 160;
}
bool Yellowish(SDL_Color c) {
    return c.r > 200 && c.g > 130 && c.b < 120;
}

}  // namespace

// The tests call SetUp and TearDown themselves on each pass, on top of the framework's own calls,
// so both run twice in a row at the ends of a test and must bear repeating.
class TutorialPicture : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        // The steps are static and outlive a pass. They and the stored key are cleared so that
        // each game begins at the first step, which the tests wait for.
        TutorialController::Steps().clear();
        prefs::Preferences::Store().DeleteKey(TutorialController::kPreferencesKey);
    }
    void TearDown() override {
        StreetSceneTest::TearDown();
        TutorialController::Steps().clear();
        // The language is global too, and the language test leaves it on the last one it tried.
        locale::Localization::SetLanguage("English");
    }

    // The pixel that many canvas units right of and below an object's centre.
    SDL_Color PixelNear(const std::string& path, float right = 0, float below = 0) {
        engine::Vec2 centre;
        // EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(
            ui::CanvasLayout::ScreenCentre(Object(path), render::Screen::viewport(), centre))
            << path;
        // Offsets are in units of a canvas 1080 high: on a viewport 720 pixels high the scale is
        // 2/3, so -490 lands about 327 pixels left of the centre.
        const float scale = render::Screen::viewport().h / 1080.0f;
        return picture_->PixelAt(static_cast<int>(centre.x + right * scale),
                                 static_cast<int>(centre.y + below * scale));
    }
    void Render(const std::string& state, const Size& size) {
        // PixelNear reads the picture drawn last, so a state has to be rendered before its pixels
        // are checked.
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_STREET_PICTURES")) {
            picture_->SavePng(std::filesystem::path(folder) /
                              ("tutorial-" + state + "-" + size.name + ".png"));
        }
    }
    // Until the step's message is up and grown to its size.
    static void UntilMessage(const std::string& step) {
        // Gives up after 600 steps. The assertion then tells a timeout from success, but it leaves
        // only this helper, not the calling test.
        for (int i = 0; i < 600 && !Shown(step + TutorialScreen::kMessage); ++i) Step();
        ASSERT_TRUE(Shown(step + TutorialScreen::kMessage)) << step;
        StepSeconds(0.5);
    }
    static void CloseAndWait(const std::string& step) {
        StepSeconds(3.1);
        ASSERT_TRUE(Click(step + TutorialScreen::kCloseMessage));
        StepSeconds(1);
    }

    std::unique_ptr<backend::OffscreenBackend> picture_;
};

// One game per window size walks through the steps in order, so each stage relies on the clicks
// before it.
TEST_F(TutorialPicture, EveryStepsMessageShowsOnWideAndSquarerWindows) {
    const std::string first = TutorialScreen::kFirstStep, second = TutorialScreen::kSecondStep,
                      third = TutorialScreen::kThirdStep, fourth = TutorialScreen::kFourthStep;
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture_);
        StartGame(::GameType::Levels, 0, 8);

        UntilMessage(first);
        Render("first", size);
        // A point 490 units left of centre is inside the box only if the box is more than 980
        // units wide.
        EXPECT_TRUE(Light(PixelNear(first + TutorialScreen::kMessage, -490)));
        CloseAndWait(first);
        Render("first-arrow", size);
        EXPECT_TRUE(Yellowish(PixelNear(first + TutorialScreen::kFartArrow, -40)));

        ASSERT_TRUE(Click(first + TutorialScreen::kSkip));
        UntilMessage(second);
        Render("second", size);
        EXPECT_TRUE(Light(PixelNear(second + TutorialScreen::kMessage, -490)));
        CloseAndWait(second);
        // The button stays down while the "oh" picture is checked. Letting go, not Skip, leads on
        // to the third message here.
        ASSERT_TRUE(Press(scenes::StreetScreen::kFartButton));
        StepSeconds(1);
        Render("second-oh", size);
        EXPECT_TRUE(Light(PixelNear(second + TutorialScreen::kOh, 0, 50)));
        ASSERT_TRUE(Release(scenes::StreetScreen::kFartButton));
        StepSeconds(2);

        UntilMessage(third);
        Render("third", size);
        EXPECT_TRUE(Light(PixelNear(third + TutorialScreen::kMessage, -490)));

        ASSERT_TRUE(Click(third + TutorialScreen::kSkip));
        UntilMessage(fourth);
        Render("fourth", size);
        EXPECT_TRUE(Light(PixelNear(fourth + TutorialScreen::kMessage, -490)));
        // A negative offset goes up, as screen y grows downwards.
        EXPECT_TRUE(Yellowish(PixelNear(fourth + TutorialScreen::kStealthHighlight, 0, -94)));

        ASSERT_TRUE(Click(fourth + TutorialScreen::kSkip));
        // UntilMessage looks for the step's ordinary message, so the closing one gets a fixed wait
        // instead.
        StepSeconds(0.5);
        Render("last", size);
        EXPECT_TRUE(Light(PixelNear(fourth + TutorialScreen::kLastMessage, -490)));
        TearDown();
    }
}

TEST_F(TutorialPicture, EveryTutorialTextFitsItsBoxInEveryLanguage) {
    // Opened before the fonts, whose libraries it brings up. One size is enough: the boxes and
    // font sizes compared below are in canvas units.
    picture_ = backend::OffscreenBackend::Open(kSizes[0].width, kSizes[0].height);
    ASSERT_TRUE(picture_);
    backend::SdlFonts fonts;
    const auto languages = locale::Localization::Languages();
    ASSERT_EQ(languages.size(), 13u);
    // Each language twice: with the tap-to-toggle option the messages that say "hold" say "tap".
    std::vector<std::pair<bool, std::string>> runs;
    for (const bool tap : {false, true})
        for (const std::string& language : languages) runs.emplace_back(tap, language);
    for (const auto& [tap, language] : runs) {
        SCOPED_TRACE(language + (tap ? " tap" : ""));
        SetUp();
        // Option and language are both set before the game starts, so the labels are checked as a
        // game begun with them shows them.
        AccessibilityOptions::SetTapToToggle(tap);
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
        StartGame(::GameType::Levels, 0, 8);
        // Most messages are still hidden at this point, so inactive labels are measured as well.
        // The pointers belong to the scene and are used only before TearDown.
        const auto labels = Object(TutorialScreen::kRoot)
                                .GetComponentsInChildren<ui::Label>(/*includeInactive=*/true);
        ASSERT_GE(labels.size(), 9u);
        for (const ui::Label* label : labels) {
            SCOPED_TRACE(label->text);
            // Searching back from position 0 tests the prefix only: a label still showing its key
            // starts with "Tutorial.".
            EXPECT_EQ(label->text.rfind("Tutorial.", 0), std::string::npos) << "not translated";
            const auto* box = label->gameObject().GetComponent<ui::RectTransform>();
            ASSERT_TRUE(box);
            text::TextLayout::Box layoutBox{box->sizeDelta.x, box->sizeDelta.y, label->alignment,
                                            label->wrap};
            const text::TextBlock block = text::TextLayout::Layout(label->text, label->fontSize,
                                                                   label->bold, layoutBox, fonts);
            // Wrapped text that is too long mostly grows in height, unwrapped text in width, so
            // both are checked.
            EXPECT_LE(block.width, box->sizeDelta.x);
            EXPECT_LE(block.height, box->sizeDelta.y);
        }
        // Keys are compared whole: with tap on, "Tutorial.FirstStepTap" must be present and
        // "Tutorial.FirstStep" absent, and the reverse with it off.
        for (const std::string key : {"Tutorial.FirstStep", "Tutorial.FourthStep"}) {
            auto shows = [&labels](const std::string& k) {
                return std::any_of(labels.begin(), labels.end(),
                                   [&k](const ui::Label* l) { return l->textKey() == k; });
            };
            EXPECT_EQ(shows(key), !tap) << key;
            EXPECT_EQ(shows(key + "Tap"), tap) << key;
        }
        UntilMessage(TutorialScreen::kFirstStep);
        // The prefix keeps the two passes of a language from overwriting each other's picture. No
        // pixel is checked here.
        Render((tap ? "first-tap-" : "first-") + language, kSizes[0]);
        TearDown();
    }
}
