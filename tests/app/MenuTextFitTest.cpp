// Every label of the start-up, loading, main menu, level, character and street scenes (their
// panels, the store, the dialog and the screens the menu opens over itself included) fits its box
// in each of the 13 languages with the game's own fonts, and every character of it has a font that
// draws it.
#include <string>
#include <utility>

#include "DrawnLabels.h"
#include "platform/backend/sdl/OffscreenBackend.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/engine/Utf8.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/NamePanel.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Label.h"
#include "scenes/MenuSceneFixture.h"
#include "support/FakeScoreService.h"

namespace {

// Shows every object of the scene, so hidden panels are measured too.
void ShowAll(engine::GameObject& object) {
    object.SetActive(true);
    for (std::size_t i = 0; i < object.childCount(); ++i) ShowAll(*object.GetChild(i));
}

}  // namespace

class MenuTextFit : public MenuSceneTest {};

TEST_F(MenuTextFit, EveryMenuLabelFitsItsBoxInEveryLanguage) {
    auto screen = backend::OffscreenBackend::Open(1920, 1080);  // the fonts' libraries
    ASSERT_TRUE(screen);
    backend::SdlFonts fonts;
    sdk::ConsentForm form(nullptr);
    const render::ScreenRect canvas{0, 0, 1920, 1080};
    for (const char* sceneName : {"SplashScene", "LoadingScene", "MainMenuScene",
                                  "ChooseLevelsScene", "ChooseCharacterScene", "RecordGameScene"}) {
        ASSERT_TRUE(engine::SceneManager::Open(sceneName));
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        if (std::string(sceneName) == "MainMenuScene") {
            // The screens the menu opens over itself: video, consent form, leaderboard and its
            // name panel.
            sdk::AdOverlay::Open();
            sdk::ConsentDialog::Open(form);
            // With the shared board beside the local list, every line of it.
            sdk::SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(
                std::make_shared<testsupport::FakeScoreService>()));
            // The longest name the suggestions make, and the panel that changes it.
            sdk::SharedLeaderboard::Rename("Glücklicher Dachs");
            sdk::LeaderboardScreen::Open();
            sdk::NamePanel::Open();
        }
        for (std::size_t i = 0; i < scene.rootCount(); ++i) ShowAll(*scene.GetRoot(i));
        if (std::string(sceneName) == "SplashScene") {
            // The question a second copy of the game asks there.
            for (const auto& [path, key] : {std::pair{"Dialog/Body/Message", "Profile.AnotherCopy"},
                                            std::pair{"Dialog/Body/Yes/Label", "Levels.Play"},
                                            std::pair{"Dialog/Body/No/Label", "Profile.Quit"}})
                Get<ui::Label>(path).SetTextKey(key);
        }
        for (const std::string& language : locale::Localization::Languages()) {
            ASSERT_TRUE(locale::Localization::SetLanguage(language));
            for (const ui::LayoutElement& e : ui::CanvasLayout::Compute(scene, canvas)) {
                const auto* label = e.object->GetComponent<ui::Label>();
                if (!label || label->text.empty()) continue;
                const std::string where = std::string(sceneName) + " " + e.object->name() + " (" +
                                          language + "): \"" + label->text + "\"";
                text::TextLayout::Box box;
                box.width = e.rectMax.x - e.rectMin.x;
                box.height = e.rectMax.y - e.rectMin.y;
                box.alignment = label->alignment;
                box.wrap = label->wrap;
                const float px = static_cast<float>(backend::SdlFonts::PixelSize(label->fontSize));
                const text::TextBlock block =
                    text::TextLayout::Layout(label->text, px, label->bold, box, fonts);
                EXPECT_LE(block.width, box.width + 1) << where;
                EXPECT_LE(block.height, box.height + 1) << where;
                for (char32_t c : engine::Utf8::Decode(label->text))
                    EXPECT_TRUE(AFontDraws(fonts, c))
                        << where << " U+" << std::hex << static_cast<unsigned>(c);
            }
        }
        locale::Localization::SetLanguage("English");
    }
}

// Every counted task text ("Catch 25 ambulances", "Score 1300 points") in each language fits,
// at its own font size (wrapped where the row wraps), the rows that show it: both level panels' and
// the street's task box; and those texts stay readable on a phone (34 canvas units or more).
TEST_F(MenuTextFit, EveryTaskTextFitsTheLevelPanelsAndTheTaskBoxInEveryLanguage) {
    auto screen = backend::OffscreenBackend::Open(1920, 1080);
    ASSERT_TRUE(screen);
    backend::SdlFonts fonts;
    const render::ScreenRect canvas{0, 0, 1920, 1080};
    std::vector<std::string> bases;
    for (const std::string& key : locale::Localization::Keys())
        if (key.starts_with("Task.") && key.ends_with(".Other"))
            bases.push_back(key.substr(0, key.size() - 6));
    ASSERT_GT(bases.size(), 30u);
    struct Row {
        const char* scene;
        const char* path;
    };
    const Row rows[] = {{"ChooseLevelsScene", "NewLevelPanel/Body/Tasks/Row0/Objective"},
                        {"ChooseLevelsScene", "NewLevelPanel/Body/Tasks/Points/Objective"},
                        {"ChooseLevelsScene", "CompleteLevelPanel/Body/Tasks/Row0/Objective"},
                        {"ChooseLevelsScene", "CompleteLevelPanel/Body/Tasks/Points/Objective"},
                        {"RecordGameScene", "TaskBar/Row0/Objective"},
                        {"RecordGameScene", "TaskBar/Points/Objective"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.path);
        ASSERT_TRUE(engine::SceneManager::Open(row.scene));
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i) ShowAll(*scene.GetRoot(i));
        const engine::GameObject& target = Object(row.path);
        const auto* label = target.GetComponent<ui::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->fontSize, 34) << "readable on the phone page";
        float width = 0, height = 0;
        for (const ui::LayoutElement& e : ui::CanvasLayout::Compute(scene, canvas)) {
            if (e.object != &target) continue;
            width = e.rectMax.x - e.rectMin.x;
            height = e.rectMax.y - e.rectMin.y;
        }
        ASSERT_GT(width, 0);
        text::TextLayout::Box box;
        box.width = width;
        box.height = height;
        box.alignment = label->alignment;
        box.wrap = label->wrap;
        const float px = static_cast<float>(backend::SdlFonts::PixelSize(label->fontSize));
        for (const std::string& language : locale::Localization::Languages()) {
            ASSERT_TRUE(locale::Localization::SetLanguage(language));
            for (const std::string& base : bases) {
                // Tasks ask for a few catches; a points target runs into thousands.
                const bool points = base == "Task.Points";
                for (long long n : {1, 2, 3, 5, 11, 25, points ? 1300 : 21}) {
                    const std::string text = locale::Localization::Counted(base, n);
                    const text::TextBlock block =
                        text::TextLayout::Layout(text, px, label->bold, box, fonts);
                    EXPECT_LE(block.width, width + 1) << language << ": \"" << text << "\"";
                    EXPECT_LE(block.height, height + 1) << language << ": \"" << text << "\"";
                }
            }
        }
        locale::Localization::SetLanguage("English");
    }
}
