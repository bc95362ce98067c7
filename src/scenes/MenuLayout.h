/*
 * Keeps the strings that tie the code to the menu content in one place. They come in three kinds:
 * template names for AssetRegistry, object paths with "/" between parent and child, and text keys
 * that are passed on without a lookup. A path counts from the root given to LayoutLookup, so
 * renaming or moving an object in a layout needs the same change here. Otherwise the lookup logs
 * an error and the field stays empty.
 */
#pragma once

// The layouts of the menus (content/layouts/, made by tools/menu-layouts/gen.py) and the
// paths of the objects the scene builders wire, for the builders and the tests alike.
namespace scenes::MenuLayout {

inline constexpr const char* kSplash = "Layout.SplashScene";
inline constexpr const char* kLoading = "Layout.LoadingScene";
inline constexpr const char* kMainMenu = "Layout.MainMenuScene";
// The names of the two shared pieces serve twice: MenuPieces finds the template by them and also
// gives them to LayoutLookup as the name shown in its errors.
inline constexpr const char* kDialogTemplate = "Menus.Dialog";
inline constexpr const char* kGameStoreTemplate = "Menus.GameStore";

// The start-up and loading scenes.
inline constexpr const char* kProgressFill = "Progress/Fill";

// Inside a dialog made from Menus.Dialog.
namespace Dialog {
// These count from the dialog object and not from the screen, so they hold wherever a screen
// places its dialog.
inline constexpr const char* kMessage = "Body/Message";
inline constexpr const char* kYes = "Body/Yes";
inline constexpr const char* kNo = "Body/No";
inline constexpr const char* kOk = "Body/Ok";
}  // namespace Dialog

// Inside a coin store made from Menus.GameStore.
namespace GameStore {
inline constexpr const char* kCoins = "Body/Coins/Value";
inline constexpr const char* kRewardVideo = "Body/RewardVideo";
// The limit text is a child of the reward video button, so renaming the button changes both paths.
inline constexpr const char* kLimitText = "Body/RewardVideo/LimitText";
inline constexpr const char* kClose = "Body/Close";
// A text key, stored in the controller's localizationKeys at the same index as the label above in
// limitTexts.
inline constexpr const char* kVideoLimitKey = "GameStore.VideoLimit";
}  // namespace GameStore

// The main menu.
namespace MainMenu {
// The button is also the parent of the four objects below, whose paths repeat its name and must
// change with it.
inline constexpr const char* kLevelButton = "LevelButton";
inline constexpr const char* kLevelCaption = "LevelButton/Caption";
inline constexpr const char* kLevelNumber = "LevelButton/Number";
inline constexpr const char* kLevelProgress = "LevelButton/Bar/Fill";
inline constexpr const char* kLevelNotification = "LevelButton/Notification";
inline constexpr const char* kCoins = "Coins/Value";
inline constexpr const char* kStoreButton = "Coins/StoreButton";
inline constexpr const char* kPlayLevels = "Buttons/PlayLevels";
inline constexpr const char* kPlayLevelsPointer = "Buttons/PlayLevels/Pointer";
inline constexpr const char* kPlayRecord = "Buttons/PlayRecord";
inline constexpr const char* kTutorial = "Buttons/Tutorial";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kExitButton = "ExitButton";
// This name and kDialog are also given to the pieces that MenuPieces places itself, so each must
// stay a plain object name without a "/".
inline constexpr const char* kGameStore = "GameStore";
inline constexpr const char* kDialog = "Dialog";

inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kLanguageDropdown = "SettingsPanel/Body/Language/Dropdown";
inline constexpr const char* kMusicToggle = "SettingsPanel/Body/Music";
inline constexpr const char* kSoundsToggle = "SettingsPanel/Body/Sounds";
inline constexpr const char* kVibrationToggle = "SettingsPanel/Body/Vibration";
inline constexpr const char* kTapToToggleToggle = "SettingsPanel/Body/TapToToggle";
inline constexpr const char* kReducedMotionToggle = "SettingsPanel/Body/ReducedMotion";
inline constexpr const char* kPrivacyPolicy = "SettingsPanel/Body/PrivacyPolicy";
inline constexpr const char* kCredits = "SettingsPanel/Body/Credits";
inline constexpr const char* kConsent = "SettingsPanel/Body/Consent";
inline constexpr const char* kRateApp = "SettingsPanel/Body/RateApp";
inline constexpr const char* kSettingsClose = "SettingsPanel/Body/Close";
// The credits panel lies beside the settings panel's Body, not inside it, and has a Body of its
// own.
inline constexpr const char* kCreditsPanel = "SettingsPanel/CreditsPanel";
inline constexpr const char* kVersion = "SettingsPanel/CreditsPanel/Body/Version";
inline constexpr const char* kCreditsClose = "SettingsPanel/CreditsPanel/Body/Close";

inline constexpr const char* kProfilePanel = "ProfilePanel";
inline constexpr const char* kProfileLevel = "ProfilePanel/Body/LevelCount";
inline constexpr const char* kProfileExpText = "ProfilePanel/Body/ExpProgress";
// Points at the Fill image inside the bar, since that image and not the bar around it goes into
// the controller.
inline constexpr const char* kProfileExpBar = "ProfilePanel/Body/ExpBar/Fill";
inline constexpr const char* kLeaderboard = "ProfilePanel/Body/Leaderboard";
inline constexpr const char* kNotSignedIn = "ProfilePanel/Body/NotSignedIn";
inline constexpr const char* kPlaymarket = "ProfilePanel/Body/Playmarket";
inline constexpr const char* kAppstore = "ProfilePanel/Body/Appstore";
inline constexpr const char* kProfileClose = "ProfilePanel/Body/Close";

inline constexpr const char* kDailyPanel = "DailyRewardsPanel";
// A prefix and not a full path: the builder appends the index from zero, so the first day is
// "DailyRewardsPanel/Body/Day0".
inline constexpr const char* kDailyDay = "DailyRewardsPanel/Body/Day";  // + 0..6
// This name and the next two count from a single day's object and are joined to it with "/", as in
// "DailyRewardsPanel/Body/Day3/Collected".
inline constexpr const char* kDailyDayText = "DayText";
inline constexpr const char* kDailyAmount = "Amount";
inline constexpr const char* kDailyCollected = "Collected";
// A text key despite its likeness to the day path; it goes to the controller's localization field.
inline constexpr const char* kDailyDayKey = "DailyReward.Day";
}  // namespace MainMenu

}  // namespace scenes::MenuLayout
