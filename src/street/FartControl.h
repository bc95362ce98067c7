#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

// What the fart and the stealth-fart buttons have in common: holding one plays the
// character's effect and repeats its sound; releasing it, or the button being switched by the
// game over, ends that; its circle turns all the time. With the tap-to-toggle option a tap
// starts the fart and lets it run without a finger on the button; the next tap, the game
// pausing (its pause or result panel, or the window leaving the player's view) or the game
// over ends it. With reduced motion the circle stands still.
class FartControl : public engine::Component,
                    public ui::IPointerDownHandler,
                    public ui::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> dynamicCircle;
    // The key that works the button, written on it: shown only once the player has used a
    // key, so a touch screen shows the button's picture alone.
    engine::Ref<engine::GameObject> keyHint;
    float maxProgress = 100;

    // The button takes input or not; a hold going on ends.
    void SetInteractable(bool value);

protected:
    // How one button differs from the other.
    struct Kind {
        void (*playEffect)();
        void (*stopEffect)();
        const char* soundInvoke;  // the name of the repeated sound method
        float soundPeriod;        // seconds between sounds while held
        float circleDegreesPerSecond;
        bool& pointerDown;  // the button's static "held" flag
    };
    explicit FartControl(const Kind& kind) : kind_(kind) {}

    virtual ui::Button* button() const = 0;
    virtual void PlaySound() = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause() override;

    bool tapToToggle() const { return tapToToggle_; }
    // Tap mode: a running fart that no finger holds (the tap that would end it never comes
    // while the game is paused).
    bool running() const { return kind_.pointerDown; }
    // Tap mode: the fart ends as if its button had been released. Does nothing in hold mode,
    // where the finger's own release ends it.
    void StopRunning();
    // Tap mode, once a frame: a paused game ends the running fart.
    void StopRunningWhilePaused();
    virtual void OnRunningStopped() {}

    void BeginHold();  // effect, sound at once and then repeated, held
    void EndHold();    // not held, effect stopped, sound cancelled
    void Release();    // the sounds pause, then the hold ends
    void TurnCircle(float dt) const;
    void ShowKeyHint() const;

private:
    const Kind& kind_;
    std::size_t gameoverListener_ = 0;
    bool tapToToggle_ = false;
    bool stillCircle_ = false;
};
