#include "platform/audio/Audio.h"

namespace audio {

namespace {
std::unique_ptr<AudioManager>& Current() {
    static std::unique_ptr<AudioManager> manager = std::make_unique<RecordingAudioManager>();
    return manager;
}
}  // namespace

AudioManager& Audio::Manager() {
    return *Current();
}

void Audio::Install(std::unique_ptr<AudioManager> manager) {
    if (manager) Current() = std::move(manager);
}

RecordingAudioManager& Audio::UseRecording() {
    auto recording = std::make_unique<RecordingAudioManager>();
    RecordingAudioManager& ref = *recording;
    // Keep the sound set the game loaded; only the device goes.
    recording->SetBank(Current()->sharedBank());
    Current() = std::move(recording);
    return ref;
}

}  // namespace audio
