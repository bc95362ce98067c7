// The rule of the street as the software renderer draws it: the cover badge lit green with
// its car and sound waves and the button ringed by its glow while a car covers a fart, dark
// with a crossed-out car and no glow otherwise; the lose panel's line saying why, clear of
// the rows and coins around it; the "you" marker over the player's head at the start. Every
// one of these texts fits its box in each of the 13 languages. With GS_STREET_PICTURES set
// to a folder, the pictures are also written there to be looked at.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"
#include "scenes/StreetSceneFixture.h"
#include "street/LosePanelController.h"
#include "street/MainCharacterController.h"
#include "street/PlayerMarkerController.h"
#include "support/OnScreen.h"
#include "support/ScreenSizes.h"

namespace {

using scenes::StreetScreen;

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

const std::string kCover = StreetScreen::kCover;
const std::string kGlow = std::string(StreetScreen::kFartButton) + "/CoverGlow";
const std::string kArrow = std::string(StreetScreen::kPlayerMarker) + "/Body/Arrow";

using Pixel = std::function<bool(SDL_Color)>;
bool Green(SDL_Color c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool White(SDL_Color c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool Red(SDL_Color c) {  // the slash over the car
    return c.r > 190 && c.g < 110 && c.b < 110;
}
bool Yellow(SDL_Color c) {  // the glow and the marker's arrow
    return c.r > 200 && c.g > 150 && c.b < 120;
}
bool LossRed(SDL_Color c) {  // the lose panel's red text
    return c.r > 150 && c.g < 110 && c.b < 100;
}

struct PixelBox {
    int left, top, right, bottom;
    bool Overlaps(const PixelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

}  // namespace

class RuleOnScreenPicture : public StreetSceneTest {
protected:
    void TearDown() override {
        StreetSceneTest::TearDown();
        locale::Localization::SetLanguage("English");
    }
    void PlayTaxiLevel(int taxis = 5, int rows = 1) {
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, taxis, GameData::Vehicles::Taxi)};
        for (int i = 1; i < rows; ++i)
            level.tasks.push_back(
                MakeTask(::Tasks::Sidewalk, 3, GameData::Vehicles::None, ::Sidewalks::Dog));
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        FartController::FartProgress = 0;
    }
    // An object's box in pixels of the picture.
    PixelBox BoxOf(const std::string& path) {
        const auto place = testsupport::PlaceOnScreen(Object(path), path);
        return {static_cast<int>(place.x - place.halfWidth),
                static_cast<int>(place.y - place.halfHeight),
                static_cast<int>(place.x + place.halfWidth),
                static_cast<int>(place.y + place.halfHeight)};
    }
    // The share of an object's box whose pixels pass `test`.
    float Share(const std::string& path, const Pixel& test) {
        const PixelBox box = BoxOf(path);
        int passed = 0, all = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x, ++all)
                passed += test(picture_->PixelAt(x, y));
        }
        return all ? static_cast<float>(passed) / static_cast<float>(all) : 0;
    }
    // The share of points on a circle round an object's centre that pass `test`.
    float ShareOnCircle(const std::string& path, float radiusUnits, const Pixel& test) {
        engine::Vec2 centre;
        EXPECT_TRUE(
            ui::CanvasLayout::ScreenCentre(Object(path), render::Screen::viewport(), centre));
        const float r = radiusUnits * render::Screen::viewport().h / 1080.0f;
        int passed = 0;
        constexpr int kPoints = 72;
        for (int i = 0; i < kPoints; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
            passed += test(picture_->PixelAt(static_cast<int>(centre.x + r * std::cos(a)),
                                             static_cast<int>(centre.y + r * std::sin(a))));
        }
        return static_cast<float>(passed) / kPoints;
    }
    void Render(const std::string& state, const std::string& size) {
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_STREET_PICTURES")) {
            picture_->SavePng(std::filesystem::path(folder) /
                              ("rule-" + state + "-" + size + ".png"));
        }
    }
    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(RuleOnScreenPicture, TheCoverBadgeAndTheButtonsGlowLightOnlyUnderCover) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        SetUp();
        picture_ = backend::OffscreenBackend::Open(size.width, size.height);
        ASSERT_TRUE(picture_);
        PlayTaxiLevel();
        Step();
        Render("uncovered", size.name);
        EXPECT_LT(Share(kCover, Green), 0.02f);
        EXPECT_GT(Share(kCover + "/Unlit/Icon", Red), 0.04f);  // the slash
        EXPECT_LT(ShareOnCircle(StreetScreen::kFartButton, 80, Yellow), 0.05f);

        ParkMover(GameData::Vehicles::Bus);
        Step();
        Render("covered", size.name);
        EXPECT_GT(Share(kCover, Green), 0.4f);
        EXPECT_LT(Share(kCover + "/Lit/Icon", Red), 0.01f);  // no slash: a car with waves
        EXPECT_GT(Share(kCover + "/Lit/Icon", White), 0.15f);
        EXPECT_GT(ShareOnCircle(StreetScreen::kFartButton, 80, Yellow), 0.6f);
        TearDown();
    }
}

TEST_F(RuleOnScreenPicture, TheLosePanelSaysWhyBetweenTheRowsAndTheCoins) {
    struct Case {
        const char* name;
        bool caught;
        const char* line;
    };
    for (const Size& size : kSizes) {
        for (const Case c : {Case{"burst", false, "The pressure bar burst!"},
                             Case{"caught", true, "Caught farting with no car to cover it!"}}) {
            SCOPED_TRACE(std::string(size.name) + " " + c.name);
            SetUp();
            picture_ = backend::OffscreenBackend::Open(size.width, size.height);
            PlayTaxiLevel(5, StreetScreen::kTaskRows);  // every row of the panel in use
            if (c.caught) {
                ASSERT_TRUE(Press(StreetScreen::kFartButton));
            } else {
                FartController::FartProgress = 100;
            }
            Step(2);
            StepSeconds(4);  // the panel's delay and its slide
            Render(std::string("lost-") + c.name, size.name);
            ASSERT_TRUE(Shown(StreetScreen::kLossReason));
            EXPECT_EQ(Text(StreetScreen::kLossReason), c.line);
            EXPECT_GT(Share(StreetScreen::kLossReason, LossRed), 0.03f);  // the text is drawn
            const PixelBox line = BoxOf(StreetScreen::kLossReason);
            EXPECT_FALSE(line.Overlaps(BoxOf("LosePanel/Body/Objectives/Row3")));
            EXPECT_FALSE(line.Overlaps(BoxOf("LosePanel/Body/Coins")));
            EXPECT_FALSE(line.Overlaps(BoxOf("LosePanel/Body/Experience")));
            TearDown();
        }
    }
}

TEST_F(RuleOnScreenPicture, TheMarkerPointsAtThePlayerThenIsGone) {
    picture_ = backend::OffscreenBackend::Open(kSizes[0].width, kSizes[0].height);
    ASSERT_TRUE(picture_);
    PlayTaxiLevel();
    FartController::isTutor = true;
    Step(2);  // the character's first pose, then the marker
    Render("marker", kSizes[0].name);
    EXPECT_GT(Share(kArrow, Yellow), 0.2f);
    // The arrow's tip ends just beside the character's drawing, on the side of the figure:
    // the figure is right past it.
    const PixelBox arrow = BoxOf(kArrow);
    const engine::Vec2 figure =
        render::Camera::main()
            ->WorldToScreen(render::Screen::viewport())
            .Apply(MainCharacterController::character->transform.position().xy());
    const bool figureOnTheLeft = figure.x < (arrow.left + arrow.right) / 2.0f;
    const int past = figureOnTheLeft ? arrow.left - 12 : arrow.right + 12;
    EXPECT_FALSE(Yellow(picture_->PixelAt(past, (arrow.top + arrow.bottom) / 2)));
    StepSeconds(PlayerMarkerController::kShowSeconds + PlayerMarkerController::kFadeSeconds + 0.2);
    Render("marker-gone", kSizes[0].name);
    EXPECT_FALSE(Shown(kArrow));
}

TEST_F(RuleOnScreenPicture, TheRulesTextsFitTheirBoxesInEveryLanguage) {
    picture_ = backend::OffscreenBackend::Open(kSizes[0].width, kSizes[0].height);
    ASSERT_TRUE(picture_);
    backend::SdlFonts fonts;
    const auto languages = locale::Localization::Languages();
    ASSERT_EQ(languages.size(), 13u);
    const std::string labels[] = {kCover + "/Lit/Label", kCover + "/Unlit/Label",
                                  std::string(StreetScreen::kPlayerMarker) + "/Body/Tag/Label",
                                  StreetScreen::kLossReason, StreetScreen::kLossReason};
    const char* reasonKeys[] = {LosePanelController::LossReasonKey(LossReason::BarBurst),
                                LosePanelController::LossReasonKey(LossReason::CaughtFarting)};
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        SetUp();
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
        PlayTaxiLevel();
        int reason = 0;
        for (const std::string& path : labels) {
            auto& label = Get<ui::Label>(path);
            if (path == StreetScreen::kLossReason) label.SetTextKey(reasonKeys[reason++]);
            SCOPED_TRACE(label.text);
            EXPECT_NE(label.text, label.textKey()) << "not translated";
            const auto* box = label.gameObject().GetComponent<ui::RectTransform>();
            const text::TextBlock block = text::TextLayout::Layout(
                label.text, label.fontSize, label.bold,
                {box->sizeDelta.x, box->sizeDelta.y, label.alignment, label.wrap}, fonts);
            EXPECT_LE(block.width, box->sizeDelta.x);
            EXPECT_LE(block.height, box->sizeDelta.y);
        }
        ASSERT_TRUE(Press(StreetScreen::kFartButton));
        Step(2);
        StepSeconds(4);
        Render("lost-" + language, kSizes[0].name);
        TearDown();
    }
}
