#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

// Shows the player whether a fart would be covered right now, and when that is about to
// change. While a car in view covers it the badge over the fart bar lights (a car with sound
// waves, "covered") and a glow rings the fart button; over the last second of cover the badge
// turns amber, a bar across its foot drains to the moment the cover ends, and the badge
// blinks (it holds still with reduced motion); without cover it is dark (a crossed-out car,
// "no cover"). A car driving in is announced by an arrow at the left edge on its lane. It
// reads the fart button's own rule, so the two can never disagree.
class CoverIndicator : public engine::Component {
public:
    // The amber badge shows from this long before the cover ends.
    static constexpr float kEndingSeconds = 1.0f;
    static constexpr float kBlinksPerSecond = 3.0f;

    engine::Ref<engine::GameObject> lit;
    engine::Ref<engine::GameObject> ending;
    engine::Ref<engine::GameObject> unlit;
    engine::Ref<engine::GameObject> buttonGlow;
    engine::Ref<ui::Image> drain;  // fills the ending badge's foot by the cover left
    std::array<engine::Ref<engine::GameObject>, 2> carComing;  // an arrow per lane

    enum class Shown { NoCover, Covered, Ending };
    Shown shown() const { return shown_; }
    bool shownCovered() const { return shown_ != Shown::NoCover; }

protected:
    void Start() override;
    // After the frame's traffic has moved and spawned: the picture drawn next shows the road
    // the next press is judged against.
    void LateUpdate() override { Show(); }

private:
    void PlaceArrows();
    void Show();
    Shown shown_ = Shown::NoCover;
    float blinkClock_ = 0;
};
