// A second copy of the game started on a profile that another copy owns: before the main
// menu it tells the player so, in their language, and offers to quit or to play on a copy of
// the profile that is not saved (the banner then says so on every screen).
#include <memory>
#include <string>

#include "MenuSceneFixture.h"
#include "core/Profile.h"
#include "platform/engine/Application.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "services/SaveStatusIndicator.h"

namespace {

using LoadingScreen::PlumvaleScenes;
using locale::Localization;

class SecondCopyTest : public MenuSceneTest {
protected:
    // As the app starts a second copy: on a copy of the first one's profile, in German.
    void StartAsSecondCopy() {
        prefs::Preferences::Install(std::make_unique<prefs::MemoryPreferencesStore>(
            prefs::MemoryPreferencesStore::Kind::CopyOfAnotherCopysProfile));
        Launch();  // the copy starts on that profile
        Profile::SetGameLanguage(15);
        LanguageTable::ApplyStoredLanguage();
        ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::SplashScene));
        for (int i = 0; i < 600 && !Shown("Dialog"); ++i) Step();
    }
    static void Frame() {
        SaveStatusIndicator::Pump();
        Step();
    }
};

TEST_F(SecondCopyTest, TheStartUpAsksInThePlayersLanguageAndQuitOrPlayUnsavedFollow) {
    const struct {
        const char* answer;
        bool quits;
    } answers[] = {{"Dialog/Body/No", true}, {"Dialog/Body/Yes", false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        engine::Application::Reset();
        StartAsSecondCopy();
        ASSERT_TRUE(Shown("Dialog"));
        EXPECT_EQ(Text("Dialog/Body/Message"), Localization::Get("Profile.AnotherCopy"));
        EXPECT_NE(Text("Dialog/Body/Message").find("Profil"), std::string::npos) << "in German";
        EXPECT_EQ(Text("Dialog/Body/No/Label"), "BEENDEN");
        EXPECT_EQ(Text("Dialog/Body/Yes/Label"), "SPIELEN");
        StepSeconds(5);
        EXPECT_EQ(ActiveScene(), PlumvaleScenes::SplashScene) << "the question waits";

        ASSERT_TRUE(Click(a.answer));
        StepSeconds(0.5);
        EXPECT_EQ(engine::Application::QuitRequested(), a.quits);
        if (a.quits) continue;
        ASSERT_TRUE(StepUntilScene(PlumvaleScenes::MainMenuScene));
        Frame();
        ASSERT_NE(SaveStatusIndicator::Current(), nullptr) << "the banner says it is not saved";
    }
}

TEST_F(SecondCopyTest, TheOwnerOfItsProfileIsNotAsked) {
    LaunchToMainMenu();
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_EQ(ActiveScene(), PlumvaleScenes::MainMenuScene);
}

}  // namespace
