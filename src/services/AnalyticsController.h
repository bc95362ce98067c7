/*
 * Gives the game's code one entry point for analytics events and one place for their names. Both
 * send functions are static, so a caller needs no instance of the component; it passes an event
 * constant and, where needed, parameters named by the PARAM constants. The strings are what
 * reaches the sink: a constant can be renamed without effect on the reports, but a changed string
 * counts as a different event or parameter.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/sdk/AnalyticsParameter.h"

// The one way any screen reports an analytics event, and the game's fixed vocabulary of
// event and parameter names.
class AnalyticsController : public engine::Component {
public:
    using Parameter = sdk::AnalyticsParameter;

    static void SendEvent(const std::string& eventName);
    // The names are not checked against the constants below, so a mistyped event or parameter name
    // goes out as it is.
    static void SendEventWithParams(const std::string& eventName,
                                    const std::vector<Parameter>& parameters);

    // Parameters
    static constexpr const char* GAME_TYPE_PARAM = "GameType";
    static constexpr const char* CHARACTER_PARAM = "Character";
    static constexpr const char* CHAPTER_PARAM = "Chapter";
    static constexpr const char* LEVEL_PARAM = "Level";
    static constexpr const char* CHARACTER_FART_PARAM = "CharacterFart";
    // Its own name, so that "CharacterFart" keeps the fart type in the same event.
    static constexpr const char* CHARACTER_STEALTH_FART_PARAM = "CharacterStealthFart";
    static constexpr const char* CHARACTER_OUTFIT_PARAM = "CharacterOutfit";
    static constexpr const char* COINS_PARAM = "Coins";
    static constexpr const char* SCORE_PARAM = "Score";
    static constexpr const char* DAILY_COINS_PARAM = "DailyCoins";
    static constexpr const char* INSTALL_REFERRER_PARAM = "InstallReferrer";
    static constexpr const char* INSTALL_VERSION_PARAM = "InstallVersion";
    // The text does not follow the constant's name here: reports show "GooglePlayInstant".
    static constexpr const char* INSTALL_PLAY_INSTANT_PARAM = "GooglePlayInstant";
    // The begin and click times each have two names, with and without "Server", which keeps all
    // four values apart if they travel in one event.
    static constexpr const char* INSTALL_BEGIN_TIMESTAMP_SECONDS_PARAM =
        "InstallBeginTimestampSeconds";
    static constexpr const char* INSTALL_BEGIN_TIMESTAMP_SERVER_SECONDS_PARAM =
        "InstallBeginTimestampServerSeconds";
    static constexpr const char* REFERRER_CLICK_TIMESTAMP_SECONDS_PARAM =
        "ReferrerClickTimestampSeconds";
    static constexpr const char* REFERRER_CLICK_TIMESTAMP_SERVER_SECONDS_PARAM =
        "ReferrerClickTimestampServerSeconds";
    // The text ends in "Param", which keeps it distinct from the error event's
    // "InstallReferrerError".
    static constexpr const char* INSTALL_REFERRER_ERROR_PARAM = "InstallReferrerErrorParam";

    // Events
    static constexpr const char* SPLASH_SCENE_EVENT = "SplashScene";
    static constexpr const char* MENU_SCENE_EVENT = "MenuScene";
    // From here on the MENU prefix is left out of the texts, as in "OpenProfile". "PlayLevels"
    // therefore belongs to the menu, while "GameLevels" further down belongs to the game itself.
    static constexpr const char* MENU_OPEN_PROFILE_EVENT = "OpenProfile";
    static constexpr const char* MENU_OPEN_GAME_STORE_EVENT = "OpenGameStore";
    static constexpr const char* MENU_PLAY_LEVELS_EVENT = "PlayLevels";
    static constexpr const char* MENU_PLAY_RECORD_EVENT = "PlayRecord";
    static constexpr const char* MENU_OPEN_TUTORIAL_EVENT = "OpenTutorial";
    static constexpr const char* MENU_OPEN_SETTINGS_EVENT = "OpenSettings";
    static constexpr const char* MENU_OPEN_EXIT_DIALOG_EVENT = "OpenExitDialog";
    // Sounds, music and vibrations have a second set of names for the pause panel, so
    // "SettingsSounds" and "GamePausePanelSounds" tell where the setting was changed.
    static constexpr const char* MENU_SETTINGS_SOUNDS_EVENT = "SettingsSounds";
    static constexpr const char* MENU_SETTINGS_MUSIC_EVENT = "SettingsMusic";
    static constexpr const char* MENU_SETTINGS_VIBRATIONS_EVENT = "SettingsVibrations";
    static constexpr const char* MENU_SETTINGS_LANGUAGE_EVENT = "SettingsLanguage";
    static constexpr const char* MENU_SETTINGS_PRIVACY_POLICY_EVENT = "SettingsPrivacyPolicy";
    // The credits button reports under the privacy-policy name.
    static constexpr const char* MENU_SETTINGS_CREDITS_EVENT = "SettingsPrivacyPolicy";
    static constexpr const char* MENU_SETTINGS_GDPR_EVENT = "SettingsGDPR";
    // Unlike the credits event, this one shares its text with no other constant and can be counted
    // by itself.
    static constexpr const char* MENU_SETTINGS_CREDITS_RATE_EVENT = "SettingsCreditsRate";
    static constexpr const char* MENU_DAILY_REWARD_EVENT = "DailyReward";
    static constexpr const char* LEVELS_BACK_EVENT = "LevelsBack";
    static constexpr const char* LEVELS_CHANGE_HERO_EVENT = "LevelsChangeHero";
    static constexpr const char* LEVELS_CUSTOMIZE_EVENT = "LevelsCustomize";
    // The dialog names come in pairs, one for a new level and one for a completed level; the open,
    // play and close names below follow the same pattern. The sender has to pick the one that fits
    // the level's state.
    static constexpr const char* LEVELS_HERO_NEW_LEVEL_DIALOG_EVENT = "LevelsHeroNewLevelDialog";
    static constexpr const char* LEVELS_HERO_COMPLETED_LEVEL_DIALOG_EVENT =
        "LevelsHeroCompletedLevelDialog";
    static constexpr const char* LEVELS_OPEN_NEW_LEVEL_DIALOG_EVENT = "LevelsOpenNewLevelDialog";
    static constexpr const char* LEVELS_OPEN_COMPLETED_LEVEL_DIALOG_EVENT =
        "LevelsOpenCompletedLevelDialog";
    static constexpr const char* LEVELS_PLAY_NEW_LEVEL_DIALOG_EVENT = "LevelsPlayNewLevelDialog";
    static constexpr const char* LEVELS_PLAY_COMPLETED_LEVEL_DIALOG_EVENT =
        "LevelsPlayCompletedLevelDialog";
    static constexpr const char* LEVELS_CLOSE_NEW_LEVEL_DIALOG_EVENT = "LevelsCloseNewLevelDialog";
    static constexpr const char* LEVELS_CLOSE_COMPLETED_LEVEL_DIALOG_EVENT =
        "LevelsCloseCompletedLevelDialog";
    // Both kinds of game start under one name; "GameType" tells them apart.
    static constexpr const char* GAME_LEVELS_EVENT = "GameLevels";
    // Because the two texts are equal, a record game sent without GAME_TYPE_PARAM cannot be told
    // from a level game in the reports.
    static constexpr const char* GAME_RECORD_EVENT = "GameLevels";
    static constexpr const char* GAME_LOSE_EVENT = "GameLose";
    static constexpr const char* GAME_WIN_EVENT = "GameWin";
    static constexpr const char* GAME_PAUSE_PANEL_RESUME_EVENT = "GamePausePanelResume";
    static constexpr const char* GAME_PAUSE_PANEL_HOME_EVENT = "GamePausePanelHome";
    static constexpr const char* GAME_PAUSE_PANEL_RESTART_EVENT = "GamePausePanelRestart";
    static constexpr const char* GAME_PAUSE_PANEL_SOUNDS_EVENT = "GamePausePanelSounds";
    static constexpr const char* GAME_PAUSE_PANEL_MUSIC_EVENT = "GamePausePanelMusic";
    static constexpr const char* GAME_PAUSE_PANEL_VIBRATIONS_EVENT = "GamePausePanelVibrations";
    static constexpr const char* ANDROID_INSTALL_REFERRER_EVENT = "AndroidInstallReferrer";
    static constexpr const char* INSTALL_REFERRER_ERROR_EVENT = "InstallReferrerError";
};
