#include "platform/backend/web/WebHaptics.h"

#include <emscripten.h>

namespace backend {

namespace {
// clang-format off
EM_JS(void, gs_vibrate, (int milliseconds), {
    if (typeof navigator === 'object' && typeof navigator.vibrate === 'function')
        navigator.vibrate(milliseconds);
});
// clang-format on
}  // namespace

std::unique_ptr<WebHaptics> WebHaptics::Open() {
    return std::make_unique<WebHaptics>();
}

void WebHaptics::Pulse(audio::HapticPulse pulse) {
    // A vibrator has no strength to set: a firmer knock for a fart is a longer one, as with
    // the native rumble.
    gs_vibrate(pulse == audio::HapticPulse::RigidImpact ? 40 : 20);
}

}  // namespace backend
