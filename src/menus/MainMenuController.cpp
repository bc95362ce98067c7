/*
 * Prepares the main menu from the stored profile and turns each of its buttons into a panel, a
 * dialog or a scene change. Awake restores the time scale and loads the texts, and Start then
 * fills the labels, the bar and the music. The buttons that start a game first write the game type
 * and the static tutorial flags, which the street scene's classes keep across the scene change,
 * and only then request the scene. Leaving the app goes through the dialog's answer.
 */
#include "menus/MainMenuController.h"

#include "core/GameManager.h"
#include "core/Introductions.h"
#include "core/PlumvaleScenes.h"
#include "menus/DialogController.h"
#include "menus/GameStoreController.h"
#include "menus/PlayerLevelProgress.h"
#include "menus/SettingsController.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/SideWalkElementsController.h"
#include "street/SubsidiaryCharactersController.h"
#include "street/VehicleController.h"
#include "tutorial/TutorialController.h"

using LoadingScreen::PlumvaleScenes;

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void MainMenuController::Awake() {
    // The menus run unpaused, whichever panel of a game (at time scale 0) led here; the
    // store's video button is enabled from fixed steps.
    engine::Time::timeScale = 1;
    // Loaded ahead of any button press, so that the exit question can be looked up by its key.
    locale::Localization::LoadSheet("Localization");
}

void MainMenuController::Start() {
    AnalyticsController::SendEvent(AnalyticsController::MENU_SCENE_EVENT);
    if (dialog) dialogController = dialog->GetComponent<DialogController>();
    // The stored volumes are applied before the menu music is started, so a player who turned
    // music off does not hear it begin.
    SettingsController::CheckEnabledMusicSounds();
    SoundManagerController::MenuBackgroundMusic();
    if (playerLevelNumb) playerLevelNumb->SetText(std::to_string(GameManager::PlayerLevel()));
    if (playerCoins) {
        const std::string coins = std::to_string(GameManager::PlayerCoins());
        playerCoins->SetText(coins.empty() ? "0" : coins);
    }
    Show(levelNotification.get(), false);
    Show(gameStore.get(), false);
    // Both conditions must hold: a player still in the tutorial sees no pointer, and neither does
    // one who has already seen the level page.
    Show(playLevelsPointer.get(),
         TutorialController::Finished() && !Introductions::Seen(Introductions::Topic::LevelPage));
    if (levelProgressBar) levelProgressBar->fillAmount = PlayerLevelProgress::Current().fill;
}

void MainMenuController::OnLevelPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_OPEN_PROFILE_EVENT);
    Show(profilePanel.get(), true);
}

void MainMenuController::onStoreClick() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_OPEN_GAME_STORE_EVENT);
    // Without a store object the press still gives its click and its event, but nothing opens.
    // Otherwise the overlay is activated before its limits are checked.
    if (!gameStore) return;
    gameStore->SetActive(true);
    if (gameStoreController) gameStoreController->CheckLimits();
}

// These flags are static, so they outlive the scene that set them. Both ordinary ways into a game
// call this first; otherwise a game begun after the tutorial would still carry the tutorial's
// flags.
void MainMenuController::ClearTutorialFlags() {
    VehicleController::isTutor = false;
    SideWalkElementsController::isTutor = false;
    SubsidiaryCharactersController::isTutor = false;
    FartController::isTutor = false;
    GameController::isTutor = false;
}

void MainMenuController::OnPlayLevelsPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_PLAY_LEVELS_EVENT);
    ClearTutorialFlags();
    GameManager::SetGameType(::GameType::Levels);
    // The game type is set before the scene is requested, and the level itself is picked in the
    // scene that opens. The record game follows the same steps but goes to the character choice.
    engine::SceneManager::LoadSceneAsync(PlumvaleScenes::ChooseLevelsScene);
}

void MainMenuController::OnPlayRecordPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_PLAY_RECORD_EVENT);
    ClearTutorialFlags();
    GameManager::SetGameType(::GameType::Record);
    engine::SceneManager::LoadSceneAsync(PlumvaleScenes::ChooseCharacterScene);
}

void MainMenuController::OnTutorialPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_OPEN_TUTORIAL_EVENT);
    OpenTutorial();
}

// Restarts the tutorial from its beginning, whatever was done before, and skips the level
// selection by choosing the level here.
void MainMenuController::OpenTutorial() {
    // Progress is kept both in memory and in the preferences, so both are cleared. If only one
    // were, the steps already done could come back from the other.
    TutorialController::Steps().clear();
    prefs::PreferencesStore& store = prefs::Preferences::Store();
    if (store.HasKey(TutorialController::kPreferencesKey))
        store.DeleteKey(TutorialController::kPreferencesKey);
    GameManager::SetGameType(::GameType::Levels);
    // Chapter index 0 and level index 8 are the level that the panels label 1-9, since labels
    // count from 1.
    GameManager::SetSelectedChapter(kTutorialChapter);
    GameManager::SetSelectedLevel(kTutorialLevel);
    // The index alone is not enough: the level data is looked up through the chapter asset. When
    // the field is unset, the asset chosen earlier stays in place.
    if (chapterNewYork) GameManager::SetChapter(chapterNewYork);
    // Written before the scene is loaded, so the street's classes find the flags in place when
    // they start.
    VehicleController::isTutor = true;
    SideWalkElementsController::isTutor = true;
    GameController::isTutor = true;
    FartController::isTutor = false;
    GameManager::SetSceneLoad(PlumvaleScenes::RecordGameScene);
    engine::SceneManager::LoadScene(PlumvaleScenes::LoadingScene);
}

void MainMenuController::onSettingsPressed(engine::GameObject* settingsPanel) {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_OPEN_SETTINGS_EVENT);
    Show(settingsPanel, true);
}

void MainMenuController::OnExitPressed() {
    AnalyticsController::SendEvent(AnalyticsController::MENU_OPEN_EXIT_DIALOG_EVENT);
    // Looked up again on each press, so the exit button does not depend on what Start found.
    // Without a dialog controller the press ends here and the app stays open.
    if (dialog) dialogController = dialog->GetComponent<DialogController>();
    if (!dialogController) return;
    // The exit question's Yes is the control that quits; the dialog plays its own click.
    const engine::Ref<MainMenuController> self(this);
    dialogController->Show(locale::Localization::Get("Dialog.AreYouSure"), DialogType::YesNo,
                           [self](bool yes) {
                               // The answer comes through a callback, so the reference is tested
                               // again in case the menu has gone by then. A No needs nothing
                               // further from the menu.
                               if (yes && self) self->ExitFromApplication();
                           });
}

void MainMenuController::ExitFromApplication() {
    engine::Application::Quit();
}
