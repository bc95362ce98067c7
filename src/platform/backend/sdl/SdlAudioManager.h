#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/backend/sdl/SdlMixer.h"

namespace audio {
class Limiter;
}

namespace backend {

// The audio manager over SDL_mixer. Music plays looped on a channel of its own, so its
// volume is separate from the sounds'; every other channel plays sounds.
class SdlAudioManager final : public audio::AudioManager {
public:
    // The device manager, or, when no audio device opens (as on CI), a silent one; either
    // way the game goes on, and a missing device is said once in the log.
    static std::unique_ptr<audio::AudioManager> Open();
    ~SdlAudioManager() override;
    SdlAudioManager(const SdlAudioManager&) = delete;
    SdlAudioManager& operator=(const SdlAudioManager&) = delete;

protected:
    void OnBankChanged() override;
    void StartSound(const audio::SoundClip& clip, audio::SoundHandle handle, bool ui) override;
    void SetPausable(audio::SoundHandle handle) override;
    void StartMusic(const audio::SoundClip& clip) override;
    void HaltMusic() override;
    void HaltPausable() override;
    void PausePausable() override;
    void ResumePaused() override;
    void ApplyVolumes() override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { SdlMixer::Get()->FreeChunk(chunk); }
    };
    // What the game knows about one sound channel; valid while that channel plays its sound.
    struct Channel {
        std::uint64_t owner = 0;
        bool pausable = false;
        bool paused = false;
    };

    explicit SdlAudioManager(const SdlMixer& mixer);
    Mix_Chunk* Chunk(const std::string& name) const;
    bool Owns(int channel) const;

    const SdlMixer& mix_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
    std::vector<Channel> channels_;
    std::unique_ptr<audio::Limiter> limiter_;
};

}  // namespace backend
