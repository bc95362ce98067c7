#include "platform/audio/AudioManager.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace audio {

void AudioManager::SetBank(std::shared_ptr<const SoundBank> bank) {
    bank_ = std::move(bank);
    warned_.clear();
    OnBankChanged();
    // The device keeps the sounds in its own format now; the set keeps names and lengths.
    if (bank_ && bank_->HasSamples()) bank_ = bank_->WithoutSamples();
    // A set that arrives while a music should be playing (it was rendered off the start
    // path) starts that music.
    if (const SoundClip* clip = bank_ && !music_.empty() ? bank_->Find(music_) : nullptr)
        StartMusic(*clip);
}

const SoundClip* AudioManager::Lookup(std::string_view name) {
    if (!bank_) {
        // No sound set loaded (a test of another part, a tool): nothing can be called
        // unknown, so the name goes through and a device finds nothing to play.
        standIn_.name = std::string(name);
        return &standIn_;
    }
    const SoundClip* clip = bank_->Find(name);
    if (!clip && warned_.insert(std::string(name)).second)
        engine::Log::Warning("Audio: no sound named \"" + std::string(name) +
                             "\" in the sound set; nothing plays");
    return clip;
}

void AudioManager::ResumeIfPaused() {
    if (!paused_) return;
    paused_ = false;
    ResumePaused();
}

SoundHandle AudioManager::PlaySound(std::string_view name) {
    const SoundClip* clip = Lookup(name);
    if (!clip) return {};
    ResumeIfPaused();
    SoundHandle handle{++nextHandle_};
    StartSound(*clip, handle, false);
    return handle;
}

void AudioManager::MarkPausable(SoundHandle sound) {
    if (sound) SetPausable(sound);
}

void AudioManager::PlayUiSound(std::string_view name) {
    const SoundClip* clip = Lookup(name);
    if (!clip) return;
    ResumeIfPaused();
    StartSound(*clip, SoundHandle{++nextHandle_}, true);
}

void AudioManager::PlayMusic(std::string_view name) {
    const SoundClip* clip = Lookup(name);
    if (!clip) return;
    music_ = clip->name;
    StartMusic(*clip);
}

void AudioManager::StopMusic() {
    music_.clear();
    HaltMusic();
}

void AudioManager::StopAllPausable() {
    paused_ = false;
    HaltPausable();
}

void AudioManager::Pause() {
    if (paused_) return;
    paused_ = true;
    PausePausable();
}

namespace {
// NaN counts as silence rather than slipping through the clamp.
float ClampVolume(float volume) {
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}
}  // namespace

void AudioManager::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    ApplyVolumes();
}

void AudioManager::SetSoundVolume(float volume) {
    soundVolume_ = ClampVolume(volume);
    ApplyVolumes();
}

}  // namespace audio
