#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class GameController;

// A simple built-in player for demos, benchmarks and checks. It plays with the pointer
// events a person makes: it holds the fart button while a car covers the character and the
// fart bar is above a third, and holds the stealth-fart button when the bar is high and no
// car is near. The events go through the input queue, so they reach the game on the next
// frame exactly as a finger would.
class AutoPlayer : public engine::Component {
public:
    static constexpr int kFartPointer = 1;
    static constexpr int kStealthPointer = 2;
    // Fractions of the fart bar: press above the first, let go at or below the second.
    static constexpr float kPressAbove = 1.0f / 3.0f;
    static constexpr float kReleaseAt = 0.25f;
    static constexpr float kStealthAbove = 2.0f / 3.0f;
    // A car counts as cover while it has at least this long (game seconds) left on the road.
    static constexpr float kCoverMargin = 0.25f;

    // Set by the app (--autoplay); the street scene builder then adds a player.
    static inline bool enabled = false;

    engine::Ref<engine::GameObject> fartButton;
    engine::Ref<engine::GameObject> stealthFartButton;
    engine::Ref<GameController> game;

    // A car that is no subsidiary is on the road and stays there a little longer.
    static bool IsCovered();

protected:
    void Update() override;

private:
    void Hold(engine::GameObject* button, int pointer, bool& held, bool hold);

    bool fartHeld_ = false;
    bool stealthHeld_ = false;
};
