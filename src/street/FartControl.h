#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

// What the fart and the stealth-fart buttons have in common: holding one plays the
// character's effect and repeats its sound; releasing it, or the button being switched by the
// game over, ends that; its circle turns all the time.
class FartControl : public engine::Component,
                    public ui::IPointerDownHandler,
                    public ui::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> dynamicCircle;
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

    void BeginHold();  // effect, sound at once and then repeated, held
    void EndHold();    // not held, effect stopped, sound cancelled
    void Release();    // the sounds pause, then the hold ends
    void TurnCircle(float dt) const;

private:
    const Kind& kind_;
    std::size_t gameoverListener_ = 0;
};
