/*
 * Holds one haptics device in a function-local static, created on first use. A null passed to
 * Install is ignored, so there is always a device to dereference.
 */
#include "platform/audio/Haptics.h"

namespace audio {

namespace {
std::unique_ptr<HapticsDevice>& Current() {
    static std::unique_ptr<HapticsDevice> device = std::make_unique<RecordingHaptics>();
    return device;
}
}  // namespace

HapticsDevice& Haptics::Device() {
    return *Current();
}

void Haptics::Install(std::unique_ptr<HapticsDevice> device) {
    if (device) Current() = std::move(device);
}

RecordingHaptics& Haptics::UseRecording() {
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics& ref = *recording;
    // This destroys the previous device, so references obtained earlier from Device end here.
    Current() = std::move(recording);
    return ref;
}

}  // namespace audio
