// The main menu, the settings panel, the coin store and the daily rewards as the software
// renderer draws them on a 16:9 and a 4:3 window, in English, Arabic (right to left) and
// Japanese: the controls show in their colours where they belong, every label is drawn in
// the chosen language, and a 4:3 window letterboxes the whole screen. With
// GS_MENU_PICTURES set to a folder, the pictures are also written there to be looked at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuSceneFixture.h"
#include "support/OnScreen.h"
#include "support/ScreenSizes.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;

using Size = testsupport::ScreenSize;
constexpr const auto& kSizes = testsupport::kScreenSizes;

struct Language {
    const char* name;
    int code;
    const char* settingsTitle;
    const char* storeTitle;
    const char* dailyTitle;
    const char* versionPrefix;
};
constexpr Language kLanguages[] = {
    {"English", 10, "SETTINGS", "COIN STORE", "DAILY REWARD", "Version "},
    {"Arabic", 1, "الإعدادات", "متجر العملات", "المكافأة اليومية", "الإصدار "},
    {"Japanese", 22, "設定", "コインショップ", "デイリーボーナス", "バージョン "},
};

bool Greenish(SDL_Color c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}
bool Bluish(SDL_Color c) {
    return c.b > c.r + 40;
}
bool Golden(SDL_Color c) {
    return c.r > 200 && c.g > 150 && c.b < 120;
}

}  // namespace

class MenuPicture : public MenuSceneTest {
protected:
    // The pixel at an object's centre, or `across` of its half-width to the left of it (a
    // button's face beside its label).
    SDL_Color PixelOf(const std::string& path, float across = 0) {
        const auto place = testsupport::PlaceOnScreen(Object(path), path);
        // `across` leans towards the start of a line: the left, or the right when mirrored.
        const float start = locale::Localization::RightToLeft() ? -1.0f : 1.0f;
        return picture_->PixelAt(static_cast<int>(place.x - start * across * place.halfWidth),
                                 static_cast<int>(place.y));
    }
    bool Drawn(const std::string& text) const {
        const auto& texts = picture_->lastDrawList().texts;
        return std::any_of(texts.begin(), texts.end(),
                           [&text](const render::TextDraw& t) { return t.text == text; });
    }
    void Render(const std::string& screen, const Language& language, const Size& size) {
        Step();
        picture_->RenderNow();
        if (const char* folder = std::getenv("GS_MENU_PICTURES")) {
            picture_->SavePng(std::filesystem::path(folder) /
                              (screen + "-" + language.name + "-" + size.name + ".png"));
        }
        if (size.height * 16 != size.width * 9) {
            const SDL_Color bar = picture_->PixelAt(size.width / 2, 2);  // the letterbox
            EXPECT_LT(bar.r + bar.g + bar.b, 30) << screen;
        }
    }
    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(MenuPicture, TheMenusShowTheirControlsAndTextsInEveryScriptOnWideAndSquarerWindows) {
    for (const Language& language : kLanguages) {
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(language.name) + " " + size.name);
            SetUp();
            picture_ = backend::OffscreenBackend::Open(size.width, size.height);
            ASSERT_TRUE(picture_);
            GameManager::SetGameLanguage(language.code);
            GameManager::SetPlayerCoins(2500);
            Profile::SetExperience(300);
            LanguageTable::ApplyStoredLanguage();
            ads_->SetReady(true);
            LaunchToMainMenu();

            Render("daily", language, size);
            EXPECT_TRUE(Drawn(language.dailyTitle));
            EXPECT_TRUE(Golden(PixelOf("DailyRewardsPanel/Body/Day0/Coin")));
            TapCorner();

            Render("menu", language, size);
            EXPECT_TRUE(Greenish(PixelOf(M::kPlayLevels, 0.85f)));
            EXPECT_TRUE(Bluish(PixelOf(M::kSettingsButton, 0.8f)));
            EXPECT_TRUE(Drawn("2500"));

            ASSERT_TRUE(Click(M::kStoreButton));
            Render("store", language, size);
            EXPECT_TRUE(Drawn(language.storeTitle));
            EXPECT_TRUE(Greenish(PixelOf(std::string(M::kGameStore) + "/Body/RewardVideo", 0.5f)));
            ASSERT_TRUE(Click(std::string(M::kGameStore) + "/Body/Close"));

            ASSERT_TRUE(Click(M::kSettingsButton));
            Render("settings", language, size);
            EXPECT_TRUE(Drawn(language.settingsTitle));
            EXPECT_TRUE(Bluish(PixelOf(M::kPrivacyPolicy, 0.85f)));
            ASSERT_TRUE(Click(M::kLanguageDropdown));
            Render("languages", language, size);
            for (const char* name : {"English", "العربية", "日本語", "עברית", "中文", "한국어"})
                EXPECT_TRUE(Drawn(name)) << name;
            TapCorner();
            Step();
            ASSERT_TRUE(Click(M::kCredits));
            Render("credits", language, size);
            EXPECT_TRUE(Drawn(std::string(language.versionPrefix) + GS_VERSION));
            ASSERT_TRUE(Click(M::kCreditsClose));
            ASSERT_TRUE(Click(M::kSettingsClose));

            ASSERT_TRUE(Click(M::kLevelButton));
            Render("profile", language, size);
            EXPECT_TRUE(Drawn("300/425"));
            EXPECT_TRUE(Bluish(PixelOf(M::kLeaderboard, 0.85f)));
            TearDown();
        }
    }
}
