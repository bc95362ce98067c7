#pragma once

#include "platform/engine/Component.h"

// Sits on the tutorial overlay of a tutorial game. When the street scene comes alive (after
// the street's state was reset for it, before any street component starts) it holds traffic
// and pavement idle and keeps a full fart bar from losing, as the main menu's tutorial action
// does: a tutorial restarted from its pause panel, or chosen directly, is the same tutorial.
class TutorialHold : public engine::Component {
protected:
    void Awake() override;
};
