// The question a second copy of the game asks, as the software renderer draws it over the
// start-up screen in three scripts on a wide and a squarer window: the message and both
// answers are drawn, and the dialog's panel covers the screen behind it. The pictures land
// in test-output/second-copy/ to be looked at.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "scenes/MenuSceneFixture.h"
#include "support/OnScreen.h"
#include "support/ScreenSizes.h"

namespace {

using Size = testsupport::ScreenSize;
using locale::Localization;

struct Language {
    const char* name;
    int code;
};
constexpr Language kLanguages[] = {{"English", 10}, {"Arabic", 1}, {"Japanese", 22}};

}  // namespace

class SecondCopyPicture : public MenuSceneTest {
protected:
    bool Drawn(const std::string& text) const {
        const auto& texts = picture_->lastDrawList().texts;
        return std::any_of(texts.begin(), texts.end(),
                           [&text](const render::TextDraw& t) { return t.text == text; });
    }
    std::unique_ptr<backend::OffscreenBackend> picture_;
};

TEST_F(SecondCopyPicture, TheQuestionIsDrawnOverTheStartUpScreenInEveryScript) {
    const auto folder = std::filesystem::path(GS_TEST_OUTPUT) / "second-copy";
    std::filesystem::create_directories(folder);
    for (const Language& language : kLanguages) {
        for (const Size& size : testsupport::kScreenSizes) {
            SCOPED_TRACE(std::string(language.name) + " " + size.name);
            SetUp();
            picture_ = backend::OffscreenBackend::Open(size.width, size.height);
            ASSERT_TRUE(picture_);
            prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
                prefs::MemoryPreferencesStore::Kind::CopyOfAnotherCopysProfile));
            Launch();  // the copy starts on that profile
            GameManager::SetGameLanguage(language.code);
            LanguageTable::ApplyStoredLanguage();
            ASSERT_TRUE(engine::SceneManager::Open("SplashScene"));
            for (int i = 0; i < 600 && !Shown("Dialog"); ++i) Step();
            ASSERT_TRUE(Shown("Dialog"));
            Step();
            picture_->RenderNow();
            picture_->SavePng(folder / (std::string(language.name) + "-" + size.name + ".png"));

            EXPECT_TRUE(Drawn(Localization::Get("Profile.AnotherCopy")));
            EXPECT_TRUE(Drawn(Localization::Get("Levels.Play")));
            EXPECT_TRUE(Drawn(Localization::Get("Profile.Quit")));
            // The panel's light face lies between the message and the answers.
            const auto body = testsupport::PlaceOnScreen(Object("Dialog/Body"), "Dialog/Body");
            const SDL_Color face = picture_->PixelAt(
                static_cast<int>(body.x), static_cast<int>(body.y + body.halfHeight * 0.15f));
            EXPECT_GT(face.r + face.g + face.b, 500) << "the dialog's panel, above the screen";
        }
    }
}
