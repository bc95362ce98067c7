#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Key.h"

namespace ui {

// Lets a key press the control on its object: key down presses at the control's centre,
// key up releases there, exactly as a finger would (so a blocker in front of the control
// stops the key too). When several shortcuts share a key, the frontmost one takes it.
class KeyShortcut : public engine::Component {
public:
    Key key = Key::Space;
};

}  // namespace ui
