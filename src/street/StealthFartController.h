#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "street/FartControl.h"
#include "street/StreetGame.h"

// The stealth-fart button: spends the stealth bar on a silent fart that drains the fart bar
// fast and needs no cover. While it is held the fart button is switched off.
class StealthFartController : public FartControl {
public:
    using OnPressed = std::function<void(bool)>;

    static constexpr float kCircleDegreesPerSecond = 180;
    static constexpr float kPointsPerSecond = 10;
    static constexpr float kFartDrainPerSecond = 25;
    static constexpr float kEmptyFill = 0.0001f;
    static constexpr float kSoundPeriod = 1.5f;

    engine::Ref<ui::Button> stealthFartButton;
    engine::Ref<ui::Image> stealthFartProgressBar;
    float stepStealthFart = 20;

    static inline float& ProgressStealth = StreetGame::state.stealthFartController.ProgressStealth;
    static inline bool& _isPointerDown = StreetGame::state.stealthFartController._isPointerDown;
    // Raised with false when a stealth fart starts and with true when it ends.
    static inline ui::Event<bool>& OnStealthPressed =
        StreetGame::state.stealthFartController.OnStealthPressed;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void PlayStealthFartSound();

    StealthFartController();

protected:
    void Start() override;
    void Update() override;
    ui::Button* button() const override { return stealthFartButton.get(); }
    void PlaySound() override { PlayStealthFartSound(); }
    void OnRunningStopped() override;

private:
    void StealthProcess(float dt);

    static const Kind kKind;
};
