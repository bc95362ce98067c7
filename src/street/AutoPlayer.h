#pragma once

#include <memory>

#include "core/GameLaunch.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "street/HumanLikePlayer.h"

class GameController;

// A built-in player for demos, benchmarks, checks and the balance tool. It plays with the
// pointer events a person makes. The perfect style holds the fart button whenever a car
// covers the character, and holds the stealth-fart button when the bar is high and no car
// is near; the human-like style plays as a person would
// (HumanLikePlayer). The events go through the input queue, so they reach the game on the
// next frame exactly as a finger would.
class AutoPlayer : public engine::Component {
public:
    using Style = AutoPlayStyle;
    using Stats = AutoPlayStats;

    static constexpr int kFartPointer = 1;
    static constexpr int kStealthPointer = 2;
    // Fractions of the fart bar: the stealth fart starts above the second and ends at or
    // below the first.
    static constexpr float kPressAbove = 1.0f / 3.0f;
    static constexpr float kStealthAbove = 2.0f / 3.0f;
    // A car counts as cover while it has at least this long (game seconds) left on the road.
    static constexpr float kCoverMargin = 0.25f;

    // Set by the app (--autoplay); the street scene builder then adds a player.
    static inline bool& enabled = GameLaunch::state.autoPlayer.enabled;
    static inline Style& style = GameLaunch::state.autoPlayer.style;
    // The figures of the game the player plays now (or played last).
    static inline Stats& stats = GameLaunch::state.autoPlayer.stats;

    engine::Ref<engine::GameObject> fartButton;
    engine::Ref<engine::GameObject> stealthFartButton;
    engine::Ref<GameController> game;

    // A car that is no subsidiary is on the road and stays there a little longer.
    static bool IsCovered();
    // Seconds until the last car on the road is seen to leave the screen; 0 when none is.
    static float VisibleCoverLeft();

protected:
    void Start() override;
    void Update() override;

private:
    void Hold(engine::GameObject* button, int pointer, bool& held, bool hold);
    void PlayPerfectly(float bar, bool covered);
    void PlayLikeAPerson(float bar);
    // Stealth first lets go of the fart button; the fart button waits for the stealth one.
    void Press(bool fart, bool stealth);

    std::unique_ptr<HumanLikePlayer> human_;

    bool fartHeld_ = false;
    bool stealthHeld_ = false;
    // The player's tap-to-toggle option: a tap starts and the next tap ends a fart, and the
    // game may end one by itself, so the buttons' own flags say what is going on.
    bool tapToToggle_ = false;
    bool lossSeen_ = false;
};
