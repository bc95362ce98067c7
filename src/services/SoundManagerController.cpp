/*
 * Maps the game's sound events to named sounds in the audio manager. Interface clicks play as UI
 * sounds together with a vibration, while farts and result sounds go through PlayPausable, which
 * marks them as pausable. Menu and chapter music use the manager's music player.
 */
#include "services/SoundManagerController.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Random.h"
#include "services/VibrationController.h"

namespace {
// The chapter ambience by chapter index; Nostalgia reuses New York's street.
constexpr const char* kChapterMusic[] = {"atmos_newyork", "atmos_desert", "atmos_airport",
                                         "atmos_village", "atmos_newyork"};
}  // namespace

void SoundManagerController::PlayPausable(const std::string& name) {
    auto& audio = audio::Audio::Manager();
    // The mark applies to the one sound just started, through what PlaySound returns.
    audio.MarkPausable(audio.PlaySound(name));
}

void SoundManagerController::ClickUiSound() {
    audio::Audio::Manager().PlayUiSound(UiClickSound);
    Vibration::VibrationController::UiVibration();
}

void SoundManagerController::ClickUiCloseCardSound() {
    audio::Audio::Manager().PlayUiSound(UiCloseCardSound);
    Vibration::VibrationController::UiVibration();
}

void SoundManagerController::MenuBackgroundMusic() {
    audio::Audio::Manager().PlayMusic(UiBackgroundMusic);
}

void SoundManagerController::BackgroundChapterMusic(int chapter) {
    auto& audio = audio::Audio::Manager();
    audio.SetMusicVolume(0.5f);
    // Chapter 4 shares the music of chapter 0. An index outside 0 to 4, such as -1 or 5, starts
    // nothing, but the volume has already been set to 0.5.
    if (chapter >= 0 && chapter < static_cast<int>(std::size(kChapterMusic)))
        audio.PlayMusic(kChapterMusic[chapter]);
}

void SoundManagerController::FartSound() {
    // Relies on Range leaving out its upper bound: with 8 sounds the valid indices are 0 to 7.
    // Taking the bound from the array keeps the two in step when sounds are added.
    PlayPausable(FartSounds[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(FartSounds.size())))]);
}

void SoundManagerController::StealthFartSound() {
    PlayPausable(StealthFartSounds[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(StealthFartSounds.size())))]);
}

void SoundManagerController::FailureSound() {
    PlayPausable("scream_guy");
}

void SoundManagerController::LoseGameSound() {
    PlayPausable("lose");
}

void SoundManagerController::WinGameSound() {
    PlayPausable("win");
}
