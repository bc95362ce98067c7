#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

// Shows a new player which figure on the pavement is theirs: when the game starts, a "you"
// tag with an arrow stands over the player's character's head, then fades out. It sits on
// the interface, placed from the character's drawing through the street camera, so that it
// stays above the head whatever the character's size. Its arrow bobs, unless the player asked
// for reduced motion.
class PlayerMarkerController : public engine::Component {
public:
    static constexpr float kShowSeconds = 4;       // fully shown, in game time
    static constexpr float kFadeSeconds = 1.2f;    // then fading out
    static constexpr float kGapAboveHead = 0.15f;  // world units between head and arrow tip
    static constexpr float kBobUnits = 10;         // how far the arrow bobs, in canvas units
    static constexpr float kBobSeconds = 0.8f;

    // The tag and arrow; its pivot is the arrow's tip.
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::GameObject> arrow;

    enum class Phase { Waiting, Showing, Done };
    Phase phase() const { return phase_; }
    // How visible the marker is, 0 to 1.
    float opacity() const { return opacity_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool PlaceOverCharacter();
    void SetOpacity(float value);

    struct Faded {
        engine::Ref<ui::Graphic> graphic;
        render::Color color;
    };
    std::vector<Faded> graphics_;
    Phase phase_ = Phase::Waiting;
    float shownFor_ = 0;
    float opacity_ = 0;
    float arrowRestY_ = 0;
};
