#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"

// The settings part of the pause panel: music, sounds and vibration toggles.
class PausePanelController : public engine::Component {
public:
    engine::Ref<ui::Toggle> musicToggle;
    engine::Ref<ui::Toggle> soundsToggle;
    engine::Ref<ui::Toggle> vibraToggle;

protected:
    void Start() override;

private:
    void OnSoundsChanged(bool value);
    void OnMusicChanged(bool value);
    void OnVibrationChanged(bool value);
};
