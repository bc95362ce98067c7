/*
 * Connects the three pause-panel toggles to the stored game settings. Start shows each stored
 * value and then attaches the listeners. From then on a change sends an analytics event, updates
 * the toggle's "off" image, plays a click and stores the new value; music and sounds also set
 * their audio volume at once.
 */
#include "street/PausePanelController.h"

#include "core/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace {
// The "off" background: the image on the toggle's first child.
void ShowOffBackground(ui::Toggle* toggle, bool off) {
    // The child count is checked before GetChild(0), so a toggle without children is left as it
    // is.
    if (!toggle || toggle->gameObject().childCount() == 0) return;
    if (auto* image = toggle->gameObject().GetChild(0)->GetComponent<ui::Image>())
        image->SetEnabled(off);
}

void Prepare(ui::Toggle* toggle, bool setting) {
    if (!toggle) return;
    // The image is set directly here because the next call raises no event, so no handler would
    // update it. The argument is inverted: a setting of true hides the "off" image.
    ShowOffBackground(toggle, !setting);
    toggle->SetIsOnWithoutNotify(setting);
}
}  // namespace

void PausePanelController::Start() {
    Prepare(musicToggle.get(), GameManager::GameMusic());
    Prepare(soundsToggle.get(), GameManager::GameSounds());
    Prepare(vibraToggle.get(), GameManager::GameVibration());
    // Attached only now, so that showing the stored settings raises no event.
    if (musicToggle) musicToggle->onValueChanged.AddListener([this](bool v) { OnMusicChanged(v); });
    if (soundsToggle)
        soundsToggle->onValueChanged.AddListener([this](bool v) { OnSoundsChanged(v); });
    if (vibraToggle)
        vibraToggle->onValueChanged.AddListener([this](bool v) { OnVibrationChanged(v); });
}

void PausePanelController::OnSoundsChanged(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_SOUNDS_EVENT);
    ShowOffBackground(soundsToggle.get(), !value);
    // The click comes before the volume: switching sounds off still clicks.
    SoundManagerController::ClickUiSound();
    GameManager::SetGameSounds(value);
    // Storing the setting does not replace this call: the volume is set here as well, so the
    // change is heard during the current pause.
    audio::Audio::Manager().SetSoundVolume(value ? 1.0f : 0.0f);
}

void PausePanelController::OnMusicChanged(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_MUSIC_EVENT);
    ShowOffBackground(musicToggle.get(), !value);
    SoundManagerController::ClickUiSound();
    GameManager::SetGameMusic(value);
    audio::Audio::Manager().SetMusicVolume(value ? 1.0f : 0.0f);
}

// Follows the same steps as the other two handlers but ends with the stored value, as vibration
// has no volume to set.
void PausePanelController::OnVibrationChanged(bool value) {
    AnalyticsController::SendEvent(AnalyticsController::GAME_PAUSE_PANEL_VIBRATIONS_EVENT);
    ShowOffBackground(vibraToggle.get(), !value);
    SoundManagerController::ClickUiSound();
    GameManager::SetGameVibration(value);
}
