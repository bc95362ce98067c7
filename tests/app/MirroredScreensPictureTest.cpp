// In Arabic and Hebrew every screen stands mirrored, as the software renderer draws it: the
// corner controls change corners, day 1 of the daily reward is on the right, the chapter
// tabs run from the right, bars fill from the right, back arrows point right and the hero
// preview stands on the other side of its panel, switches are turned over; a count against its
// target in a result panel reads as in English; the street's road and traffic are drawn
// exactly as in a left-to-right language while its controls change sides. The pictures are
// left in build/dev/test-output/mirrored-screens/ to be looked at.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "menus/ChooseCharacterController.h"
#include "menus/LanguageTable.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "scenes/MenuSceneFixture.h"
#include "street/FartController.h"
#include "street/GamePoints.h"
#include "support/OnScreen.h"

namespace {

bool White(SDL_Color c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}

// The panels' dark brown text.
bool DarkInk(SDL_Color c) {
    return c.r + c.g + c.b < 300;
}

}  // namespace

class MirroredScreensPicture : public MenuSceneTest,
                               public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void Open(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::Open(scene));
        Step(2);
    }
    void UseLanguage(const char* language) {
        ASSERT_TRUE(locale::Localization::SetLanguage(language));
    }
    void Render(const std::string& state) {
        picture_->RenderNow();
        const auto folder = std::filesystem::path(GS_TEST_OUTPUT) / "mirrored-screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture_->SavePng(folder / (std::string(GetParam()) + "-" + state + ".png")));
    }
    static testsupport::OnScreen At(const std::string& path) {
        return testsupport::PlaceOnScreen(Object(path), path);
    }
    // The ink of an object's picture (white, or what `ink` takes) as a grid of its box's
    // pixels, read from the right when `mirror` is set: a mirrored control shows the English
    // one's grid read backwards.
    std::vector<bool> WhiteOf(const std::string& path, bool mirror, bool (*ink)(SDL_Color) = White,
                              int shift = 0) const {
        const testsupport::OnScreen box = At(path);
        std::vector<bool> grid;
        const int w = static_cast<int>(2 * box.halfWidth), h = static_cast<int>(2 * box.halfHeight);
        const int left = static_cast<int>(box.x - box.halfWidth) + shift;
        const int top = static_cast<int>(box.y - box.halfHeight);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                grid.push_back(ink(picture_->PixelAt(left + (mirror ? w - 1 - x : x), top + y)));
        return grid;
    }
    // The share of the white pixels of `a` that `b` has white too.
    static float Agreement(const std::vector<bool>& a, const std::vector<bool>& b) {
        int white = 0, both = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            white += a[i];
            both += a[i] && b[i];
        }
        return white ? static_cast<float>(both) / static_cast<float>(white) : 0;
    }
    // Renders the screen in English and in the language, and says how closely the control
    // drawn in the language matches the English one turned over.
    float MirrorAgreement(const std::string& path) {
        UseLanguage("English");
        picture_->RenderNow();
        const std::vector<bool> english = WhiteOf(path, false);
        UseLanguage(GetParam());
        picture_->RenderNow();
        return Agreement(english, WhiteOf(path, true));
    }
    // Renders the screen in English and in the language, and says how closely the text at
    // `path` drawn in the language matches the English one as it stands (not turned over),
    // allowing for the pixel a mirrored box may round to on either side.
    float ReadingAgreement(const std::string& path) {
        UseLanguage("English");
        picture_->RenderNow();
        const std::vector<bool> english = WhiteOf(path, false, DarkInk);
        UseLanguage(GetParam());
        picture_->RenderNow();
        float best = 0;
        for (int shift = -1; shift <= 1; ++shift)
            best = std::max(best, Agreement(english, WhiteOf(path, false, DarkInk, shift)));
        return best;
    }
    // Where an object stands across the screen, 0 at the left edge and 1 at the right.
    static float Across(const std::string& path) { return At(path).x / kWidth; }

    std::unique_ptr<backend::OffscreenBackend> picture_ =
        backend::OffscreenBackend::Open(kWidth, kHeight);
};

TEST_P(MirroredScreensPicture, TheMainMenuAndItsDailyRewardStandMirrored) {
    ASSERT_TRUE(picture_);
    namespace M = scenes::MenuLayout::MainMenu;
    Profile::SetExperience(300);  // level 2, a little over half way to level 3
    GameManager::SetPlayerLevel(2);
    UseLanguage(GetParam());
    Open("MainMenuScene");
    Render("daily");
    ASSERT_TRUE(Shown(M::kDailyPanel));
    EXPECT_GT(At(std::string(M::kDailyDay) + "0").x, At(std::string(M::kDailyDay) + "6").x)
        << "day 1 stands on the right";
    TapCorner();
    Step();
    Render("menu");
    EXPECT_GT(Across(M::kLevelButton), 0.6f) << "the level stands top right";
    EXPECT_LT(Across("Coins"), 0.4f) << "the coins top left";
    EXPECT_GT(Across(M::kSettingsButton), 0.6f);
    EXPECT_LT(Across(M::kExitButton), 0.4f);
    // The experience bar fills from its right end.
    const testsupport::OnScreen bar = At("LevelButton/Bar");
    const SDL_Color nearRight =
        picture_->PixelAt(static_cast<int>(bar.x + bar.halfWidth * 0.7f), static_cast<int>(bar.y));
    const SDL_Color nearLeft =
        picture_->PixelAt(static_cast<int>(bar.x - bar.halfWidth * 0.7f), static_cast<int>(bar.y));
    EXPECT_GT(nearRight.g, nearLeft.g + 40) << "filled on the right, empty on the left";
    // A switch that is on has its knob at the end where the line of text ends.
    for (const auto& entry : LanguageTable::kLanguages)
        if (entry.name == GetParam()) GameManager::SetGameLanguage(entry.code);
    ASSERT_TRUE(Click(M::kSettingsButton));  // the settings open in the stored language
    StepSeconds(1);
    Render("settings");
    const std::string on = std::string(M::kMusicToggle) + "/On";
    ASSERT_TRUE(Shown(on));
    EXPECT_LT(At(on + "/Mark").x, At(on).x) << "the knob on the left";
    EXPECT_GT(MirrorAgreement(on), 0.75f) << "the switch turned over";
}

TEST_P(MirroredScreensPicture, TheLevelPageStandsMirrored) {
    ASSERT_TRUE(picture_);
    UseLanguage(GetParam());
    Open("ChooseLevelsScene");
    Render("levels");
    EXPECT_GT(Across("BackButton"), 0.85f) << "back stands top right";
    EXPECT_GT(MirrorAgreement("BackButton"), 0.9f) << "and points right";
    EXPECT_LT(Across("Coins"), 0.3f);
    EXPECT_GT(Across("Hero"), 0.7f) << "the hero card on the right";
    EXPECT_GT(At("ChapterTabs/Tab1").x, At("ChapterTabs/Tab5").x) << "the first chapter's tab";
    EXPECT_TRUE(Shown("ChapterTabs/Tab1/Selected"));
    ASSERT_TRUE(Click("Chapters/Chapter1/Cards/Card0"));
    StepSeconds(1);
    Render("new-level");
    EXPECT_LT(Across("NewLevelPanel/Body/Close"), 0.4f) << "the panel's close top left";
}

TEST_P(MirroredScreensPicture, TheHeroScreenAndItsPreviewStandMirrored) {
    ASSERT_TRUE(picture_);
    UseLanguage(GetParam());
    Open("ChooseCharacterScene");
    Render("characters");
    EXPECT_LT(Across("ChoosePanel"), 0.4f) << "the panel on the left";
    const auto& screen =
        Get<ChooseCharacter::ChooseCharacterController>("ChooseCharacterController");
    ASSERT_NE(screen.preview(), nullptr);
    EXPECT_GT(screen.preview()->transform.position().x, 0) << "the hero stands on the right";
    EXPECT_GT(At("ChoosePanel/Pages/Page0/Card0").x, At("ChoosePanel/Pages/Page0/Card1").x);
    EXPECT_GT(Across("ChoosePanel/PagePrevious"), Across("ChoosePanel/PageNext"));
    EXPECT_GT(MirrorAgreement("ChoosePanel/PagePrevious"), 0.9f) << "previous points right";
    ASSERT_TRUE(Click("ChoosePanel/Customise"));
    Step();
    Render("customise");
    EXPECT_GT(At("EditPanel/Tabs/Tab0").x, At("EditPanel/Tabs/Tab3").x)
        << "the tabs from the right";
}

TEST_P(MirroredScreensPicture, TheResultPanelsFiguresReadAsInEnglish) {
    ASSERT_TRUE(picture_);
    StartGame(::GameType::Levels, 0, 7);  // a level with task rows
    GameManager::SetVehiclesCaught(12);   // more digits than the target has
    GamePoints::PointsGame = 30;
    Step(2);
    FartController::FartProgress = 100;  // the bar bursts: lost
    Step(2);
    StepSeconds(4);
    ASSERT_TRUE(Shown("LosePanel"));
    const std::string row = "LosePanel/Body/Objectives/Row0";
    UseLanguage(GetParam());
    Render("lose");
    EXPECT_GT(At(row + "/Icon").x, At(row + "/Progress").x) << "the row starts on the right";
    // A count against its target reads "12 / 3" as in English, not "3 / 12".
    for (const std::string& figure : {row + "/Progress", std::string("LosePanel/Body/Score")})
        EXPECT_GT(ReadingAgreement(figure), 0.9f) << figure;
}

TEST_P(MirroredScreensPicture, TheWinPanelsBackAndNextPointTheOtherWay) {
    ASSERT_TRUE(picture_);
    PlayToTheResultPanel(/*win=*/true);
    ASSERT_TRUE(Shown("WinPanel"));
    UseLanguage(GetParam());
    Render("win");
    EXPECT_GT(Across("WinPanel/Body/Back"), Across("WinPanel/Body/Stars")) << "Back on the right";
    for (const char* arrow : {"WinPanel/Body/Back", "WinPanel/Body/NextLevel/Picture"})
        EXPECT_GT(MirrorAgreement(arrow), 0.9f) << arrow;
}

TEST_P(MirroredScreensPicture, TheStreetsRoadIsNotMirroredButItsControlsAre) {
    ASSERT_TRUE(picture_);
    const auto road = [this] {
        render::DrawList world;
        render::WorldRenderer::Draw(engine::SceneManager::GetActiveScene(),
                                    render::Screen::viewport(), world);
        return world;
    };
    StartGame(::GameType::Levels, 0, 0, /*traffic=*/true);
    Step(200);
    picture_->RenderNow();  // the view of the picture's size
    const render::DrawList leftToRight = road();
    const testsupport::OnScreen button = At("FartPanel/FartButton");
    UseLanguage(GetParam());
    Render("street");
    const render::DrawList mirrored = road();
    EXPECT_TRUE(leftToRight.vertices == mirrored.vertices) << "the road and traffic as they were";
    EXPECT_NEAR(At("FartPanel/FartButton").x, kWidth - button.x, 1) << "the fart button moved over";
    Object("CarComing/Lane0").SetActive(true);
    EXPECT_LT(Across("CarComing/Lane0"), 0.1f) << "a car coming is announced where cars come in";
}

INSTANTIATE_TEST_SUITE_P(RightToLeft, MirroredScreensPicture, ::testing::Values("Arabic", "Hebrew"),
                         [](const auto& info) { return std::string(info.param); });
