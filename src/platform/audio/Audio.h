#pragma once

#include <memory>

#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioManager.h"

namespace audio {

// The audio manager the game plays through. Starts as a recording one (silent); the app
// installs the device one.
class Audio {
public:
    static AudioManager& Manager();
    static void Install(std::unique_ptr<AudioManager> manager);
    // A fresh recording manager with the same sound set, for tests and the headless game.
    static RecordingAudioManager& UseRecording();
};

}  // namespace audio
