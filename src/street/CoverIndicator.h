#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Shows the player whether a fart would be covered right now: while a car's noise covers
// it the badge over the fart bar lights (a car with sound waves, "covered") and a glow rings
// the fart button; otherwise the badge is dark (a crossed-out car, "no cover") and the
// button has no glow. It reads the fart button's own rule, so the two can never disagree.
class CoverIndicator : public engine::Component {
public:
    engine::Ref<engine::GameObject> lit;
    engine::Ref<engine::GameObject> unlit;
    engine::Ref<engine::GameObject> buttonGlow;

    bool shownCovered() const { return shownCovered_; }

protected:
    void Start() override { Show(); }
    // After the frame's traffic has moved and spawned: the picture drawn next shows the road
    // the next press is judged against.
    void LateUpdate() override { Show(); }

private:
    void Show();
    bool shownCovered_ = false;
};
