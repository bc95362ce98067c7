#pragma once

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
    bool pausable = false;  // a sound marked pausable and not stopped since
};

// Plays nothing and remembers everything: the audio of the headless game and of tests.
class RecordingAudioManager final : public AudioManager {
public:
    // A long headless run must not grow the record without bound: past this many events the
    // older half is dropped.
    static constexpr std::size_t kMaxEvents = 100000;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The names of the events of one kind, in order.
    std::vector<std::string> Names(AudioEvent::Kind kind) const;
    std::size_t Count(AudioEvent::Kind kind) const;
    bool IsPausable(SoundHandle handle) const;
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
};

}  // namespace audio
