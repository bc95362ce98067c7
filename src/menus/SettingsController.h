#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

// The main menu's settings panel: the language, music, sounds and haptics, the privacy
// policy, the credits with the build's version, the ad consent form and the store page; and
// two options for players who find holding a button or a lot of movement hard.
class SettingsController : public engine::Component {
public:
    engine::Ref<ui::Dropdown> dropdownLanguage;
    engine::Ref<ui::Toggle> sound;
    engine::Ref<ui::Toggle> music;
    engine::Ref<ui::Toggle> notification;  // haptics
    engine::Ref<ui::Toggle> tapToToggle;   // the fart buttons are tapped, not held
    engine::Ref<ui::Toggle> reducedMotion;
    engine::Ref<engine::GameObject> creditsPanel;
    engine::Ref<ui::Label> projectVersionNumber;
    engine::Ref<engine::GameObject> dialog;  // says so when no browser opens a page
    // Build settings.
    std::string privacyPolicyUrl;
    std::string storePageUrl;
    std::string applicationVersion;

    // Music and sound volumes from the stored settings.
    static void CheckEnabledMusicSounds();

    void OnCloseSettingsPanel(engine::GameObject* settingsPanel);
    void OnPrivacyPolicyPressed();
    void OnCreditsPressed();
    void OnGDPRPressed();
    void OnRateAppPressed();
    void OnCloseCreditsPanelPressed();
    void OnSubmit();

protected:
    void Start() override;
    void Update() override;

private:
    static void SetLanguage(std::int32_t code, ui::Dropdown* dropdown);
    static void DropdownValueChanged(ui::Dropdown* dropdown);
    void HandleSoundToggle(bool value);
    void HandleMusicToggle(bool value);
    void HandleVibrationToggle(bool value);
    void HandleTapToToggle(bool value);
    void HandleReducedMotionToggle(bool value);
};
