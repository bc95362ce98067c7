#include "platform/tween/TweenRunner.h"

#include "platform/engine/Time.h"

namespace tween {

void TweenRunner::Update() {
    // Calls may add sequences; those wait for the next frame anyway.
    auto running = sequences_;
    for (auto& s : running) {
        if (!s->playing || s->playFrame == engine::Time::frameCount) continue;
        s->Advance(s->mode == UpdateMode::Unscaled ? engine::Time::unscaledDeltaTime
                                                   : engine::Time::deltaTime);
    }
    std::erase_if(sequences_, [](const auto& s) { return s->killed || s->complete; });
}

}  // namespace tween
