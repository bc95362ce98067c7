#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

// Shows a new player which figure on the pavement is theirs: when the game starts, a "you"
// tag with an arrow stands beside the player's character, at its legs, on the side towards
// the middle of the screen, then fades out. Standing on the pavement under the near lane, it
// hides no traffic. It sits on the interface, placed from the character's drawing through the
// street camera, so that it stays beside the figure whatever its size. Its arrow bobs
// towards the figure, unless the player asked for reduced motion.
class PlayerMarkerController : public engine::Component {
public:
    static constexpr float kShowSeconds = 4;     // fully shown, in game time
    static constexpr float kFadeSeconds = 1.2f;  // then fading out
    static constexpr float kGapBeside = 0.1f;    // world units between drawing and arrow tip
    static constexpr float kAboveFeet = 0.45f;   // world units from the feet to the arrow
    static constexpr float kBobUnits = 10;       // how far the arrow bobs, in canvas units
    static constexpr float kBobSeconds = 0.8f;

    // The tag and arrow; its pivot is the arrow's tip. Laid out pointing left, at a figure on
    // their left; turned over for a figure on their right.
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> tag;

    enum class Phase { Waiting, Showing, Done };
    Phase phase() const { return phase_; }
    // How visible the marker is, 0 to 1.
    float opacity() const { return opacity_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool PlaceBesideCharacter();
    void SetOpacity(float value);

    struct Faded {
        engine::Ref<ui::Graphic> graphic;
        render::Color color;
    };
    std::vector<Faded> graphics_;
    Phase phase_ = Phase::Waiting;
    float shownFor_ = 0;
    float opacity_ = 0;
    float arrowRestX_ = 0;
    float tagRestX_ = 0;
    bool placedBefore_ = false;
    float side_ = 1;  // +1: the marker stands right of the figure, -1: left of it
};
