/*
 * Turns the main menu's layout template into a working screen: it creates the objects, adds the
 * controllers, fills their fields by object path and ties the buttons to controller methods.
 * BuildMainMenuScene fills the menu controller first, because the settings, profile and daily
 * reward wiring that follows takes that controller or its coin label. The panels share one dialog
 * object and the menu's coin label goes to the store and the daily rewards too. A panel that the
 * layout lacks is skipped together with its buttons, and the rest of the menu is still wired.
 */
#include "scenes/MainMenuScene.h"

#include <array>

#include "core/content/Content.h"
#include "menus/CanvasProfilePanel.h"
#include "menus/DailyRewardsController.h"
#include "menus/DialogController.h"
#include "menus/GameStoreController.h"
#include "menus/MainMenuController.h"
#include "menus/SettingsController.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "scenes/ButtonBinding.h"
#include "scenes/LayoutLookup.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPieces.h"
#include "scenes/StreetSelection.h"
#include "scenes/StreetSettings.h"
#include "services/MonetizationController.h"

namespace scenes {

namespace M = MenuLayout::MainMenu;
using engine::GameObject;

namespace {

// The controller sits on the panel itself, so without the panel there is nothing to attach it to
// and the settings button stays unbound too.
void WireSettings(const LayoutLookup& find, MainMenuController& menu) {
    GameObject* panel = find.Object(M::kSettingsPanel);
    if (!panel) return;
    auto& settings = panel->AddComponent<SettingsController>();
    settings.dropdownLanguage = find.Get<ui::Dropdown>(M::kLanguageDropdown);
    settings.music = find.Get<ui::Toggle>(M::kMusicToggle);
    settings.sound = find.Get<ui::Toggle>(M::kSoundsToggle);
    // The layout's vibration toggle feeds the field named notification; the two names differ, so
    // search for both when changing this switch.
    settings.notification = find.Get<ui::Toggle>(M::kVibrationToggle);
    settings.tapToToggle = find.Get<ui::Toggle>(M::kTapToToggleToggle);
    settings.reducedMotion = find.Get<ui::Toggle>(M::kReducedMotionToggle);
    settings.creditsPanel = find.Object(M::kCreditsPanel);
    settings.projectVersionNumber = find.Get<ui::Label>(M::kVersion);
    settings.privacyPolicyUrl = StreetSettings::PrivacyPolicyUrl();
    settings.storePageUrl = StreetSettings::StorePageUrl();
    settings.applicationVersion = GS_VERSION;
    settings.dialog = find.Object(M::kDialog);
    // Opening is handled by the menu controller and closing by the settings controller. Both get
    // the same panel as their bound argument, so neither has to look it up.
    Bind(find.Get<ui::Button>(M::kSettingsButton), &menu, &MainMenuController::onSettingsPressed,
         panel);
    Bind(find.Get<ui::Button>(M::kSettingsClose), &settings,
         &SettingsController::OnCloseSettingsPanel, panel);
    Bind(find.Get<ui::Button>(M::kPrivacyPolicy), &settings,
         &SettingsController::OnPrivacyPolicyPressed);
    Bind(find.Get<ui::Button>(M::kCredits), &settings, &SettingsController::OnCreditsPressed);
    Bind(find.Get<ui::Button>(M::kConsent), &settings, &SettingsController::OnGDPRPressed);
    Bind(find.Get<ui::Button>(M::kRateApp), &settings, &SettingsController::OnRateAppPressed);
    Bind(find.Get<ui::Button>(M::kCreditsClose), &settings,
         &SettingsController::OnCloseCreditsPanelPressed);
}

// Works like WireSettings, with the controller on the panel, but the panel also goes into the menu
// controller's own field.
void WireProfile(const LayoutLookup& find, MainMenuController& menu) {
    GameObject* panel = find.Object(M::kProfilePanel);
    if (!panel) return;
    auto& profile = panel->AddComponent<CanvasProfilePanel>();
    profile.playmarket = find.Get<ui::Button>(M::kPlaymarket);
    profile.appstore = find.Get<ui::Button>(M::kAppstore);
    profile.levelCount = find.Get<ui::Label>(M::kProfileLevel);
    profile.expProgress = find.Get<ui::Label>(M::kProfileExpText);
    profile.expImageProgress = find.Get<ui::Image>(M::kProfileExpBar);
    profile.notSignedIn = find.Object(M::kNotSignedIn);
    profile.storePageUrl = StreetSettings::StorePageUrl();
    profile.dialog = find.Object(M::kDialog);
    // OnLevelPressed is bound without an argument, unlike onSettingsPressed, so the menu has to
    // know the panel through this field.
    menu.profilePanel = panel;
    Bind(find.Get<ui::Button>(M::kLevelButton), &menu, &MainMenuController::OnLevelPressed);
    Bind(find.Get<ui::Button>(M::kProfileClose), &profile,
         &CanvasProfilePanel::OnExitButtonPressed);
    // Both store buttons share one handler and the single storePageUrl. The buttons are taken from
    // the fields filled above, so a missing path is not looked up and logged a second time.
    Bind(profile.playmarket.get(), &profile, &CanvasProfilePanel::OnStoreButtonPressed);
    Bind(profile.appstore.get(), &profile, &CanvasProfilePanel::OnStoreButtonPressed);
    Bind(find.Get<ui::Button>(M::kLeaderboard), &profile,
         &CanvasProfilePanel::OnLeaderBoardButtonPressed);
}

// The label in coins is the menu's own balance and is null when the layout lacks it.
void WireDailyRewards(const LayoutLookup& find, ui::Label* coins) {
    GameObject* panel = find.Object(M::kDailyPanel);
    if (!panel) return;
    // On an object of its own: it decides at the menu's start whether the panel shows.
    auto& daily =
        GameObject::Create("DailyRewardsController").AddComponent<DailyRewardsController>();
    daily.DailyRewardsPanel = panel;
    daily.coinsText = coins;
    // This is a text key and not an object path, so it is handed over as it stands, without a
    // lookup.
    daily.localization = M::kDailyDayKey;
    // The coins of the days come with the content (rewards.json), which start-up loaded.
    static_assert(GameContent::kDailyRewardDays == DailyRewardsController::kDays);
    // Without loaded content the list is empty, the loop below makes no pass and the day buttons
    // keep their unfilled fields.
    const std::vector<std::int32_t> dailyCoins =
        Content::IsLoaded() ? Content::Get().dailyRewardCoins : std::vector<std::int32_t>{};
    // Days count from zero in the paths and in the controller's arrays alike. For i = 2 the button
    // is "DailyRewardsPanel/Body/Day2" and its label "DailyRewardsPanel/Body/Day2/Amount".
    for (std::size_t i = 0; i < dailyCoins.size(); ++i) {
        const std::string day = M::kDailyDay + std::to_string(i);
        daily.dailyButtons[i] = find.Get<ui::Button>(day);
        daily.dailyRewardsGetIcons[i] = find.Object(day + "/" + M::kDailyCollected);
        daily.DaysText[i] = find.Get<ui::Label>(day + "/" + M::kDailyDayText);
        if (auto* amount = find.Get<ui::Label>(day + "/" + M::kDailyAmount))
            amount->SetText(std::to_string(dailyCoins[i]));
        // Each button carries its own day's coins as the bound argument, the same number that its
        // amount label shows.
        Bind(daily.dailyButtons[i].get(), &daily,
             &DailyRewardsController::OnDailyRewardButtonPressed, dailyCoins[i]);
    }
    // The panel object has a button of its own for presses on the background. It is read straight
    // from the panel, so its absence is not logged here as find.Get would do.
    Bind(panel->GetComponent<ui::Button>(), &daily,
         &DailyRewardsController::OnDailyRewardsBackgroundPressed);
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    StreetSelection::HandOverCatalogues();
    // The template is checked before anything is created. If it is missing, the scene gets no menu
    // controller either, just the error in the log.
    const auto layout = engine::AssetRegistry::Find<engine::ObjectTemplate>(MenuLayout::kMainMenu);
    if (!layout) {
        engine::Log::Error(std::string("MainMenuScene: the layout \"") + MenuLayout::kMainMenu +
                           "\" is not in the content; the main menu shows nothing");
        return;
    }
    GameObject& root = GameObject::Instantiate(*layout);
    // The lookup keeps a reference to root, so paths are relative to the instantiated layout and
    // the lookup is meant for use during this build.
    const LayoutLookup find(root, MenuLayout::kMainMenu);
    // Created apart from the layout's root, so the controller is not found by any layout path and
    // is passed on by reference instead.
    auto& menu = GameObject::Create("MainMenuController").AddComponent<MainMenuController>();
    // The consent form that the settings and the daily reward show (a menu opened directly,
    // without the start-up scene, starts the consent flow here).
    GameObject::Create("MonetizationController").AddComponent<MonetizationController>();
    menu.levelNotification = find.Object(M::kLevelNotification);
    menu.playerLevel = find.Get<ui::Label>(M::kLevelCaption);
    menu.playerLevelNumb = find.Get<ui::Label>(M::kLevelNumber);
    menu.playerCoins = find.Get<ui::Label>(M::kCoins);
    menu.tutorialButton = find.Get<ui::Button>(M::kTutorial);
    menu.playLevelsPointer = find.Object(M::kPlayLevelsPointer);
    menu.levelProgressBar = find.Get<ui::Image>(M::kLevelProgress);
    // The test for loaded content must come first, and the test for an empty list guards front(),
    // which is undefined on an empty container.
    if (Content::IsLoaded() && !Content::Get().chapters.empty())
        menu.chapterNewYork = Content::Get().chapters.front();

    // WireDialog adds the DialogController to this object. The settings and the profile find the
    // same object by the same path further on.
    if (GameObject* dialog = find.Object(M::kDialog)) {
        MenuPieces::WireDialog(*dialog);
        menu.dialog = dialog;
    }
    // Needs playerCoins to be filled already: the store gets that label here, and a null one would
    // leave it with its own balance label only.
    if (GameObject* store = find.Object(M::kGameStore)) {
        menu.gameStore = store;
        menu.gameStoreController = MenuPieces::WireGameStore(*store, menu.playerCoins.get());
    }
    WireSettings(find, menu);
    WireProfile(find, menu);
    WireDailyRewards(find, menu.playerCoins.get());

    Bind(find.Get<ui::Button>(M::kStoreButton), &menu, &MainMenuController::onStoreClick);
    Bind(find.Get<ui::Button>(M::kPlayLevels), &menu, &MainMenuController::OnPlayLevelsPressed);
    Bind(find.Get<ui::Button>(M::kPlayRecord), &menu, &MainMenuController::OnPlayRecordPressed);
    // Reuses the field filled above in place of a second lookup by path.
    Bind(menu.tutorialButton.get(), &menu, &MainMenuController::OnTutorialPressed);
    Bind(find.Get<ui::Button>(M::kExitButton), &menu, &MainMenuController::OnExitPressed);
}

}  // namespace scenes
