/*
 * Connects the settings panel's controls to the stored settings and applies each change at once.
 * Start copies the stored values into the toggles, then adds the listeners and finally sets the
 * language, which may move the drop-down and so run its listener. From then on each handler stores
 * the new value and, where audio or language is concerned, passes it on to the service too. Update
 * keeps only the drop-down's indicators in step.
 */
#include "menus/SettingsController.h"

#include "core/AccessibilityOptions.h"
#include "core/GameManager.h"
#include "menus/BrowserLink.h"
#include "menus/LanguageTable.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/locale/Localization.h"
#include "services/AnalyticsController.h"
#include "services/MonetizationController.h"
#include "services/SoundManagerController.h"

namespace {
constexpr const char* kSheet = "Localization";
// The drop-down's two indicator pictures, after its label: one while the list is open,
// one while it is closed.
constexpr std::size_t kOpenIndicator = 1, kClosedIndicator = 2;

// Music and sounds are either fully on or silent; no level in between is stored.
float Volume(bool on) {
    return on ? 1.0f : 0.0f;
}
}  // namespace

// Static, so the main menu can apply the volumes in its own Start without needing this panel to
// have started.
void SettingsController::CheckEnabledMusicSounds() {
    audio::Audio::Manager().SetMusicVolume(Volume(GameManager::GameMusic()));
    audio::Audio::Manager().SetSoundVolume(Volume(GameManager::GameSounds()));
}

void SettingsController::Start() {
    // The toggles are set without notifying: otherwise opening the panel could play clicks, send
    // events and store the values again as if the player had changed them.
    if (notification) notification->SetIsOnWithoutNotify(GameManager::GameVibration());
    if (music) music->SetIsOnWithoutNotify(GameManager::GameMusic());
    if (sound) sound->SetIsOnWithoutNotify(GameManager::GameSounds());
    if (tapToToggle) tapToToggle->SetIsOnWithoutNotify(AccessibilityOptions::TapToToggle());
    if (reducedMotion) reducedMotion->SetIsOnWithoutNotify(AccessibilityOptions::ReducedMotion());
    if (creditsPanel) creditsPanel->SetActive(false);
    const engine::Ref<SettingsController> self(this);
    if (ui::Dropdown* dropdown = dropdownLanguage.get()) {
        // The drop-down's handler is static, so its listener holds the drop-down itself; the
        // toggles' listeners hold this controller. Each tests its reference before using it.
        const engine::Ref<ui::Dropdown> ref(dropdown);
        dropdown->onValueChanged.AddListener([ref](int) {
            if (ref) DropdownValueChanged(ref.get());
        });
    }
    if (sound)
        sound->onValueChanged.AddListener([self](bool v) {
            if (self) self->HandleSoundToggle(v);
        });
    if (music)
        music->onValueChanged.AddListener([self](bool v) {
            if (self) self->HandleMusicToggle(v);
        });
    if (notification)
        notification->onValueChanged.AddListener([self](bool v) {
            if (self) self->HandleVibrationToggle(v);
        });
    if (tapToToggle)
        tapToToggle->onValueChanged.AddListener([self](bool v) {
            if (self) self->HandleTapToToggle(v);
        });
    if (reducedMotion)
        reducedMotion->onValueChanged.AddListener([self](bool v) {
            if (self) self->HandleReducedMotionToggle(v);
        });
    // Comes after the listener is added, so a stored code 30 that moves the drop-down to index 1
    // also runs DropdownValueChanged, with its click and event, and stores 30 again.
    SetLanguage(GameManager::GameLanguage(), dropdownLanguage.get());
}

void SettingsController::Update() {
    ui::Dropdown* dropdown = dropdownLanguage.get();
    if (!dropdown) return;
    engine::GameObject& object = dropdown->gameObject();
    // The closed indicator is child 2, so at least three children are needed before either is
    // fetched.
    if (object.childCount() <= kClosedIndicator) return;
    // The list counts as open while an object of its name exists below the drop-down. This is
    // looked up on every update instead of waiting for an event.
    const bool open = object.Find(ui::Dropdown::kListName) != nullptr;
    object.GetChild(kOpenIndicator)->SetActive(open);
    object.GetChild(kClosedIndicator)->SetActive(!open);
}

void SettingsController::SetLanguage(std::int32_t code, ui::Dropdown* dropdown) {
    const auto entry = LanguageTable::ByCode(code);
    // A code outside the table gives English for this session only: the stored code and the
    // drop-down stay as they were.
    if (!entry) {
        locale::Localization::SetLanguage(LanguageTable::kFallback);
        return;
    }
    locale::Localization::SetLanguage(entry->name);
    // Like a player's choice: a changed index calls DropdownValueChanged.
    if (dropdown) dropdown->SetValue(entry->index);
}

void SettingsController::DropdownValueChanged(ui::Dropdown* dropdown) {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_LANGUAGE_EVENT);
    locale::Localization::LoadSheet(kSheet);
    // A missing drop-down is passed on as -1, which no language has as its index, so it ends in
    // the fallback and nothing is stored.
    const auto entry = LanguageTable::ByIndex(dropdown ? dropdown->value() : -1);
    if (!entry) {
        locale::Localization::SetLanguage(LanguageTable::kFallback);
        return;
    }
    locale::Localization::SetLanguage(entry->name);
    // The profile keeps the language's code and not its place in the list: choosing German at
    // index 3 stores 15.
    GameManager::SetGameLanguage(entry->code);
}

void SettingsController::HandleSoundToggle(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_SOUNDS_EVENT);
    SoundManagerController::ClickUiSound();
    // The stored value is what CheckEnabledMusicSounds reads the next time the menu starts; the
    // volume call below makes the change heard now. Music works the same way.
    GameManager::SetGameSounds(value);
    audio::Audio::Manager().SetSoundVolume(Volume(value));
}

void SettingsController::HandleMusicToggle(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_MUSIC_EVENT);
    SoundManagerController::ClickUiSound();
    GameManager::SetGameMusic(value);
    audio::Audio::Manager().SetMusicVolume(Volume(value));
}

void SettingsController::HandleVibrationToggle(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_VIBRATIONS_EVENT);
    SoundManagerController::ClickUiSound();
    // Only stored: unlike music and sounds, there is no running service to update here.
    GameManager::SetGameVibration(value);
}

void SettingsController::HandleTapToToggle(bool value) {
    SoundManagerController::ClickUiSound();
    // Kept by AccessibilityOptions and not by GameManager. Neither of the two accessibility
    // options sends an analytics event.
    AccessibilityOptions::SetTapToToggle(value);
}

void SettingsController::HandleReducedMotionToggle(bool value) {
    SoundManagerController::ClickUiSound();
    AccessibilityOptions::SetReducedMotion(value);
}

void SettingsController::OnCloseSettingsPanel(engine::GameObject* settingsPanel) {
    SoundManagerController::ClickUiSound();
    if (settingsPanel) settingsPanel->SetActive(false);
}

void SettingsController::OnPrivacyPolicyPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_PRIVACY_POLICY_EVENT);
    BrowserLink::Open(privacyPolicyUrl, dialog.get());
}

void SettingsController::OnCreditsPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_CREDITS_EVENT);
    engine::Log::Info("Version " + applicationVersion);
    // The version is written before the credits are shown, so the panel never appears with an
    // older text.
    if (projectVersionNumber)
        projectVersionNumber->SetTextKeyFormatted("Credits.Version", applicationVersion);
    if (creditsPanel) creditsPanel->SetActive(true);
}

void SettingsController::OnGDPRPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_GDPR_EVENT);
    MonetizationController::ShowFormAsDialog();
}

void SettingsController::OnRateAppPressed() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent(AnalyticsController::MENU_SETTINGS_CREDITS_RATE_EVENT);
    // The dialog is handed over so that a page that cannot be opened is explained to the player;
    // the privacy policy does the same.
    BrowserLink::Open(storePageUrl, dialog.get());
}

void SettingsController::OnCloseCreditsPanelPressed() {
    SoundManagerController::ClickUiSound();
    if (creditsPanel) creditsPanel->SetActive(false);
}

// Gives the click only; the settings were already stored as each control changed.
void SettingsController::OnSubmit() {
    SoundManagerController::ClickUiSound();
}
