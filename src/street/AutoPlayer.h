#pragma once

#include <memory>

#include "core/GameLaunch.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "street/HumanLikePlayer.h"
#include "street/ScreenOnlyPlayer.h"

class GameController;

// A built-in player for demos, benchmarks, checks and the balance tool. It plays with the
// pointer events a person makes. The perfect style holds the fart button whenever a car
// covers the character, and holds the stealth-fart button when the bar is high and no car
// is near; the human-like style plays as a person would
// (HumanLikePlayer); the screen-only one knows nothing but the picture (ScreenOnlyPlayer). The
// events go through the input queue, so they reach the game on the next frame exactly as a finger
// would.
class AutoPlayer : public engine::Component {
public:
    using Style = AutoPlayStyle;
    // The parts of the screen the screen-only style reads (nothing else of the game).
    struct Screen {
        engine::Ref<engine::GameObject> coverLit;
        engine::Ref<engine::GameObject> coverEnding;
        engine::Ref<ui::Image> coverDrain;
        engine::Ref<ui::Image> fartBar;
        engine::Ref<ui::Image> stealthBar;
    };
    using Stats = AutoPlayStats;

    static constexpr int kFartPointer = 1;
    static constexpr int kStealthPointer = 2;
    // Fractions of the fart bar: the stealth fart starts above the second and ends at or
    // below the first.
    static constexpr float kPressAbove = 1.0f / 3.0f;
    static constexpr float kStealthAbove = 2.0f / 3.0f;
    // Cover counts while it has at least this long (game seconds) left, and at least this many
    // frames: a release reaches the game a frame after it is queued, and every hundredth of a
    // second of cover let go unused is felt in thin traffic, where the bar barely keeps level.
    static constexpr float kCoverMargin = 0.05f;
    static constexpr float kCoverMarginFrames = 3;

    // Set by the app (--autoplay); the street scene builder then adds a player.
    static inline bool& enabled = GameLaunch::state.autoPlayer.enabled;
    static inline Style& style = GameLaunch::state.autoPlayer.style;
    // The figures of the game the player plays now (or played last).
    static inline Stats& stats = GameLaunch::state.autoPlayer.stats;

    engine::Ref<engine::GameObject> fartButton;
    engine::Ref<engine::GameObject> stealthFartButton;
    engine::Ref<GameController> game;
    Screen screen;

    // A car covers now and the cover lasts a little longer.
    static bool IsCovered();
    // Seconds until the cover seen now ends (the last covering car leaves the view); 0 when
    // nothing covers.
    static float VisibleCoverLeft();

protected:
    void Start() override;
    void Update() override;

private:
    void Hold(engine::GameObject* button, int pointer, bool& held, bool hold);
    void PlayPerfectly(float bar, bool covered);
    void PlayLikeAPerson(float bar);
    void PlayFromTheScreen();
    // Stealth first lets go of the fart button; the fart button waits for the stealth one.
    void Press(bool fart, bool stealth);

    std::unique_ptr<HumanLikePlayer> human_;
    std::unique_ptr<ScreenOnlyPlayer> screenOnly_;

    bool fartHeld_ = false;
    bool stealthHeld_ = false;
    // The player's tap-to-toggle option: a tap starts and the next tap ends a fart, and the
    // game may end one by itself, so the buttons' own flags say what is going on.
    bool tapToToggle_ = false;
    bool lossSeen_ = false;
};
