#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A banner (StatusBanner's row 1) in the first seconds of a run that plays no sound
// (no audio device, or the mixer library missing): a player who hears nothing learns why
// without reading the log. Its text is the localisation key kTextKey in the player's
// language, kept up to date when the language changes.
class SoundStatusNotice final : public engine::Component {
public:
    static constexpr const char* kObjectName = "SoundStatusNotice";
    static constexpr const char* kTextKey = "Audio.NoSound";

    // Once per frame, on the frame loop: the notice shows in the running scene while
    // `wanted`, and goes when it is no longer.
    static void Pump(bool wanted);
    // The notice of the running scene, when it shows.
    static engine::GameObject* Current();

private:
    static engine::Ref<engine::GameObject>& Shown();
};
