#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.h"

namespace audio {

// What the game asked of the audio manager, in order.
struct AudioEvent {
    enum class Kind { Sound, UiSound, Music, StopMusic, StopPausable, Pause, Resume, Volumes };
    Kind kind;
    std::string name;  // the sound or music, where there is one
    SoundHandle handle;
};

// Plays nothing and remembers everything: the audio of the headless game and of tests.
class RecordingAudioManager final : public AudioManager {
public:
    static constexpr std::size_t kMaxPausable = 64;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The names of the events of one kind, in order.
    std::vector<std::string> Names(AudioEvent::Kind kind) const;
    std::size_t Count(AudioEvent::Kind kind) const;
    bool IsPausable(SoundHandle handle) const { return pausable_.count(handle.id) > 0; }
    void Clear();

protected:
    void StartSound(const SoundClip& clip, SoundHandle handle, bool ui) override;
    void SetPausable(SoundHandle handle) override;
    void StartMusic(const SoundClip& clip) override;
    void HaltMusic() override { Record(AudioEvent::Kind::StopMusic); }
    void HaltPausable() override;
    void PausePausable() override { Record(AudioEvent::Kind::Pause); }
    void ResumePaused() override { Record(AudioEvent::Kind::Resume); }
    void ApplyVolumes() override { Record(AudioEvent::Kind::Volumes); }

private:
    void Record(AudioEvent::Kind kind, std::string name = {}, SoundHandle handle = {});

    std::vector<AudioEvent> events_;
    // The most recent pausable sounds only: a real mixer's channels hold no more at once, and
    // a headless run of millions of frames must not grow this without bound.
    std::set<std::uint64_t> pausable_;
};

}  // namespace audio
