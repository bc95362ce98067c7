#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundHandle.h"

namespace audio {

// Plays the sound set by name: sounds (which can be marked pausable), interface sounds and
// one music at a time. The rules every implementation shares live here; the device work is
// the subclass's.
//
// Pause: pauses the pausable sounds that are playing; the next sound started resumes them.
class AudioManager {
public:
    virtual ~AudioManager() = default;

    // The device takes the samples in its own format; the manager then keeps only the names
    // (a set of names alone, before the samples are rendered, plays nothing yet).
    void SetBank(std::shared_ptr<const SoundBank> bank);
    const SoundBank* bank() const { return bank_.get(); }
    const std::shared_ptr<const SoundBank>& sharedBank() const { return bank_; }

    // An unknown name plays nothing, gives the null handle and logs one warning per name.
    // Before any sound set is loaded every name passes (and a device plays nothing).
    SoundHandle PlaySound(std::string_view name);
    void MarkPausable(SoundHandle sound);
    void PlayUiSound(std::string_view name);
    // A new music replaces the one playing; music loops.
    void PlayMusic(std::string_view name);
    void StopMusic();
    void StopAllPausable();
    void Pause();

    // 0 to 1; values outside are clamped.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float soundVolume() const { return soundVolume_; }
    // Empty while no music plays.
    const std::string& currentMusic() const { return music_; }
    bool paused() const { return paused_; }

protected:
    virtual void OnBankChanged() {}
    virtual void StartSound(const SoundClip& clip, SoundHandle handle, bool ui) = 0;
    virtual void SetPausable(SoundHandle handle) = 0;
    virtual void StartMusic(const SoundClip& clip) = 0;
    virtual void HaltMusic() = 0;
    virtual void HaltPausable() = 0;
    virtual void PausePausable() = 0;
    virtual void ResumePaused() = 0;
    virtual void ApplyVolumes() = 0;

private:
    const SoundClip* Lookup(std::string_view name);
    void ResumeIfPaused();

    std::shared_ptr<const SoundBank> bank_;
    std::set<std::string, std::less<>> warned_;
    SoundClip standIn_;
    std::uint64_t nextHandle_ = 0;
    std::string music_;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    bool paused_ = false;
};

}  // namespace audio
