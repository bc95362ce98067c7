// The main menu as a player uses it: the level, progress and coins it shows, the profile
// panel and its leaderboard, the settings (language, toggles, pages, credits, indicators).
#include "MenuSceneFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "tutorial/TutorialController.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;
using LoadingScreen::PlumvaleScenes;

// Drives the main menu through clicks on its widgets and checks what a player would notice: texts,
// fill amounts, visible panels, opened addresses, analytics events and log lines. A test first
// stores the profile values it needs and then opens the menu, directly or through Relaunch, which
// applies the stored language before the scene is built. State that must outlive a run, such as
// the language code or the tutorial step, is checked by relaunching. The address opener, the
// leaderboard callback and the sign-in flag are global, so the tests that install the first two
// also clear them.
class MainMenuTest : public MenuSceneTest {
protected:
    // The main menu of a run that has seen its daily reward already.
    void OpenMenu() {
        // This must be set before the scene opens; otherwise the daily reward panel may come up
        // over the menu and cover the buttons the tests click.
        DailyRewardsController::panelShowed = true;
        // The ASSERT macros need a function returning void, which is why these helpers report
        // through the test and return no result.
        ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::MainMenuScene));
        Step(2);
    }
    // The game quits and starts again on the same stored profile.
    void Relaunch() {
        Launch();
        // The language comes from storage before the scene opens, so the new menu is built with
        // it, and a code stored just before the relaunch takes effect.
        LanguageTable::ApplyStoredLanguage();
        OpenMenu();
    }
    void OpenSettings() {
        ASSERT_TRUE(Click(M::kSettingsButton));
        Step();
    }
    // Opens the list, gives it a frame to appear, then clicks the entry by its full path. The
    // entry's name joins index and option text, as in "Item 1: Русский", so index must be that of
    // an existing option and the text must match exactly.
    void ChooseLanguage(int index) {
        ASSERT_TRUE(Click(M::kLanguageDropdown));
        Step();
        const auto& dropdown = Get<ui::Dropdown>(M::kLanguageDropdown);
        const std::string item = std::string(M::kLanguageDropdown) + "/Dropdown List/Item " +
                                 std::to_string(index) + ": " +
                                 dropdown.options[static_cast<std::size_t>(index)];
        ASSERT_TRUE(Click(item)) << item;
        Step();
    }
};

TEST_F(MainMenuTest, TheMenuShowsTheStoredLevelTheProgressToTheNextAndTheCoins) {
    Profile::SetExperience(300);
    GameManager::SetPlayerLevel(2);
    GameManager::SetPlayerCoins(1234);
    OpenMenu();
    EXPECT_EQ(Text(M::kLevelNumber), "2");
    // The bar covers only the span of the current level: level 2 runs from 150 to 425, so 300
    // experience gives 150 / 275, about 0.545.
    EXPECT_NEAR(Get<ui::Image>(M::kLevelProgress).fillAmount, (300.0f - 150) / (425 - 150), 1e-4);
    EXPECT_EQ(Text(M::kCoins), "1234");
    EXPECT_FALSE(Shown(M::kLevelNotification));
    EXPECT_FALSE(Shown(M::kGameStore));
    // Comparing the whole list also proves that the music was started once and nothing else was
    // played as music.
    EXPECT_EQ(Audio().Names(audio::AudioEvent::Kind::Music), std::vector<std::string>{"menu_loop"});

    ASSERT_TRUE(Click(M::kLevelButton));
    EXPECT_TRUE(Shown(M::kProfilePanel));
    EXPECT_EQ(Text(M::kProfileLevel), "LEVEL: 2");
    EXPECT_EQ(Text(M::kProfileExpText), "300/425");
    // The same share as the menu's bar: 150 / 275 is 0.54545, which the tolerance of 0.001 lets
    // pass as 0.545.
    EXPECT_NEAR(Get<ui::Image>(M::kProfileExpBar).fillAmount, 0.545f, 1e-3);
    EXPECT_NE(LastEvent("OpenProfile"), nullptr);
    ASSERT_TRUE(Click(M::kProfileClose));
    EXPECT_FALSE(Shown(M::kProfilePanel));
}

// With no next level there is no span to divide by, so the bar has to be full and the text has to
// drop the "/next" part seen at level 2.
TEST_F(MainMenuTest, AtTheTopLevelTheBarIsFullAndTheProfileShowsTheExperienceAlone) {
    Profile::SetExperience(16000);
    GameManager::SetPlayerLevel(13);
    OpenMenu();
    EXPECT_FLOAT_EQ(Get<ui::Image>(M::kLevelProgress).fillAmount, 1.0f);
    ASSERT_TRUE(Click(M::kLevelButton));
    EXPECT_EQ(Text(M::kProfileLevel), "LEVEL: 13");
    EXPECT_EQ(Text(M::kProfileExpText), "16000 XP · TOP LEVEL");
    EXPECT_FLOAT_EQ(Get<ui::Image>(M::kProfileExpBar).fillAmount, 1.0f);
}

TEST_F(MainMenuTest, TheLeaderboardOpensOnlyAfterTheSignInAndSaysWhyNotBefore) {
    int screens = 0;
    // The callback stands in for the real leaderboard screen and counts its openings; it refers to
    // a local variable, so it must be removed before the test ends.
    sdk::GameServices::SetLeaderboardScreen([&screens] { ++screens; });
    OpenMenu();
    GameManager::isConnectedToProfileServices = false;
    ASSERT_TRUE(Click(M::kLevelButton));
    EXPECT_TRUE(Shown(M::kNotSignedIn));
    ASSERT_TRUE(Click(M::kLeaderboard));
    EXPECT_EQ(screens, 0);
    // The panel is closed and opened again around the change of the sign-in flag, so the notice is
    // checked on an opening that already sees the new state.
    ASSERT_TRUE(Click(M::kProfileClose));

    GameManager::isConnectedToProfileServices = true;
    ASSERT_TRUE(Click(M::kLevelButton));
    EXPECT_FALSE(Shown(M::kNotSignedIn));
    ASSERT_TRUE(Click(M::kLeaderboard));
    EXPECT_EQ(screens, 1);
    ASSERT_TRUE(Click(M::kPlaymarket));
    // The list must hold this one address, so neither click on the leaderboard may have opened a
    // page.
    EXPECT_EQ(engine::Application::OpenedUrls(),
              std::vector<std::string>{"https://store.example/apps/gassy-street"});
    sdk::GameServices::SetLeaderboardScreen({});
}

TEST_F(MainMenuTest, RussianIsStoredAsCode30AndChosenAgainAtTheNextStart) {
    OpenMenu();
    OpenSettings();
    EXPECT_EQ(Text("SettingsPanel/Body/Title"), "SETTINGS");
    ChooseLanguage(1);
    // What is stored is the language's code, 30, and not its place in the list, 1. The two must
    // not be mixed up when languages are added or reordered.
    EXPECT_EQ(GameManager::GameLanguage(), 30);
    EXPECT_EQ(locale::Localization::CurrentLanguage(), "Russian");
    // Every label of the screen changes at once, those of hidden panels too.
    EXPECT_EQ(Text("SettingsPanel/Body/Title"), "НАСТРОЙКИ");
    EXPECT_EQ(Text("Buttons/PlayLevels/Label"), "ИГРАТЬ УРОВНИ");
    EXPECT_EQ(Text("DailyRewardsPanel/Body/Title"), "ЕЖЕДНЕВНАЯ НАГРАДА");
    EXPECT_NE(LastEvent("SettingsLanguage"), nullptr);

    Relaunch();
    EXPECT_EQ(Text("Buttons/PlayLevels/Label"), "ИГРАТЬ УРОВНИ");
    OpenSettings();
    // The way back: the stored code 30 has to select list entry 1 again.
    EXPECT_EQ(Get<ui::Dropdown>(M::kLanguageDropdown).value(), 1);
    EXPECT_EQ(Text(std::string(M::kLanguageDropdown) + "/Label"), "Русский");
}

// An unknown code, here 99, is replaced by English only for display. The stored value has to stay
// 99, so neither the start nor opening the settings may write the fallback back.
TEST_F(MainMenuTest, ALanguageCodeOutsideTheTableFallsBackToEnglishWithoutStoring) {
    GameManager::SetGameLanguage(99);
    Relaunch();
    EXPECT_EQ(locale::Localization::CurrentLanguage(), "English");
    OpenSettings();
    EXPECT_EQ(Get<ui::Dropdown>(M::kLanguageDropdown).value(), 0);
    EXPECT_EQ(GameManager::GameLanguage(), 99);
}

TEST_F(MainMenuTest, TheTogglesStoreTheSettingsAndSetTheVolumes) {
    OpenMenu();
    OpenSettings();
    struct Case {
        const char* toggle;
        const char* event;
        // The getter is called after the click, so it reads the setting as it was just stored.
        bool (*setting)();
    };
    // The three settings start switched on in a fresh profile, so one click on each must leave it
    // off.
    for (const Case c :
         {Case{M::kMusicToggle, "SettingsMusic", &GameManager::GameMusic},
          Case{M::kSoundsToggle, "SettingsSounds", &GameManager::GameSounds},
          Case{M::kVibrationToggle, "SettingsVibrations", &GameManager::GameVibration}}) {
        ASSERT_TRUE(Click(c.toggle));
        EXPECT_FALSE(c.setting()) << c.toggle;
        EXPECT_NE(LastEvent(c.event), nullptr) << c.event;
    }
    EXPECT_EQ(audio::Audio::Manager().musicVolume(), 0.0f);
    EXPECT_EQ(audio::Audio::Manager().soundVolume(), 0.0f);
    // A second click switches the music on again and must restore full volume, not only the stored
    // flag.
    ASSERT_TRUE(Click(M::kMusicToggle));
    EXPECT_TRUE(GameManager::GameMusic());
    EXPECT_EQ(audio::Audio::Manager().musicVolume(), 1.0f);
}

TEST_F(MainMenuTest, ThePagesCreditsConsentAndTheListsIndicators) {
    // An opener that returns true plays a browser that accepts the address; the dialog about a
    // missing browser must then stay hidden.
    engine::Application::SetUrlOpener([](const std::string&) { return true; });
    OpenMenu();
    OpenSettings();
    ASSERT_TRUE(Click(M::kPrivacyPolicy));
    ASSERT_TRUE(Click(M::kRateApp));
    engine::Application::SetUrlOpener({});
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://gassy-street.example/privacy",
                                        "https://store.example/apps/gassy-street"}));
    EXPECT_NE(LastEvent("SettingsCreditsRate"), nullptr);
    EXPECT_FALSE(Shown(M::kDialog)) << "a browser took both pages";

    ASSERT_TRUE(Click(M::kCredits));
    EXPECT_TRUE(Shown(M::kCreditsPanel));
    EXPECT_EQ(Text(M::kVersion), "Version " GS_VERSION);
    EXPECT_TRUE(engine::Log::Contains("Version " GS_VERSION));
    ASSERT_TRUE(Click(M::kCreditsClose));
    EXPECT_FALSE(Shown(M::kCreditsPanel));

    // Emptying the captured log first ensures that the consent line found below comes from this
    // click and not from something earlier in the run.
    engine::Log::ClearCapture();
    ASSERT_TRUE(Click(M::kConsent));
    Step();  // the form answers on the frame loop
    EXPECT_NE(LastEvent("SettingsGDPR"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("onConsentFormOpened"));  // the consent form shows

    // The list shows exactly one of two indicators, and both are checked each time so that a
    // change that leaves both or neither visible is caught. The frame after each click lets them
    // follow the list's state.
    const std::string dropdown = M::kLanguageDropdown;
    EXPECT_FALSE(Shown(dropdown + "/Open"));
    EXPECT_TRUE(Shown(dropdown + "/Closed"));
    ASSERT_TRUE(Click(dropdown));
    Step();
    EXPECT_TRUE(Shown(dropdown + "/Open"));
    EXPECT_FALSE(Shown(dropdown + "/Closed"));
    TapCorner();  // beside the list: it closes
    Step();
    EXPECT_FALSE(Shown(dropdown + "/Open"));
    EXPECT_TRUE(Shown(dropdown + "/Closed"));
}

// Without a browser (none installed, or one that refuses the address) a page's button says
// so in the dialog; Ok closes it and the panel behind stays.
TEST_F(MainMenuTest, APageNoBrowserOpensIsExplainedInTheDialog) {
    struct Case {
        const char* opens;  // the button that opens a panel first
        const char* link;
        bool browserRefuses;  // else no browser is installed
    };
    // Both ways of failing are covered, no opener at all and an opener that returns false, and so
    // are both panels that hold links.
    const Case cases[] = {{M::kSettingsButton, M::kPrivacyPolicy, false},
                          {M::kSettingsButton, M::kRateApp, true},
                          {M::kLevelButton, M::kPlaymarket, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        if (c.browserRefuses)
            engine::Application::SetUrlOpener([](const std::string&) { return false; });
        // Reopening the scene for each case starts it with its panels closed, whatever the case
        // before left open.
        OpenMenu();
        ASSERT_TRUE(Click(c.opens));
        ASSERT_TRUE(Click(c.link));
        // Cleared as soon as the click is done, because the next case may need no opener to be
        // set.
        engine::Application::SetUrlOpener({});
        ASSERT_TRUE(Shown(M::kDialog));
        EXPECT_EQ(Text(std::string(M::kDialog) + "/" + scenes::MenuLayout::Dialog::kMessage),
                  "The page could not be opened: no web browser was found.");
        EXPECT_TRUE(Shown(std::string(M::kDialog) + "/" + scenes::MenuLayout::Dialog::kOk));
        ASSERT_TRUE(Click(std::string(M::kDialog) + "/" + scenes::MenuLayout::Dialog::kOk));
        EXPECT_FALSE(Shown(M::kDialog));
        // This compares addresses, not text. It works because the table is filled from the same
        // constants; a literal with equal text in the table could choose the wrong panel.
        EXPECT_TRUE(Shown(c.opens == M::kLevelButton ? M::kProfilePanel : M::kSettingsPanel));
    }
}

}  // namespace

// After the tutorial the menu points to Play levels, and stops once the level page has been
// opened, also after a restart; before the tutorial is done it does not point.
TEST_F(MainMenuTest, AfterTheTutorialTheMenuPointsToPlayLevelsUntilTheLevelPageIsOpened) {
    OpenMenu();
    EXPECT_FALSE(Shown(M::kPlayLevelsPointer)) << "the tutorial comes first";
    // Step 2 is a started but unfinished tutorial, so the pointer must depend on the final step
    // and not merely on some stored progress.
    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey, 2);
    Relaunch();
    EXPECT_FALSE(Shown(M::kPlayLevelsPointer)) << "half-way through the tutorial";

    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey,
                                       TutorialController::kStepCount);
    Relaunch();
    EXPECT_TRUE(Shown(M::kPlayLevelsPointer));
    // Seeing the pointer once must not use it up, so a second start without a visit to the level
    // page shows it again.
    Relaunch();
    EXPECT_TRUE(Shown(M::kPlayLevelsPointer)) << "until the level page is opened";

    ASSERT_TRUE(Click(M::kPlayLevels));
    // The scene change may take several frames. The loop stops as soon as the level page is active
    // or after 30 frames, and the assertion below tells the two apart.
    for (int i = 0; i < 30 && engine::SceneManager::GetActiveScene().name() !=
                                  PlumvaleScenes::ChooseLevelsScene;
         ++i)
        Step();
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), PlumvaleScenes::ChooseLevelsScene);
    // The visit has to be remembered across a restart, not only in the running game.
    Relaunch();
    EXPECT_FALSE(Shown(M::kPlayLevelsPointer));
}
