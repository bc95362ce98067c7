#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "street/FartControl.h"
#include "street/LossReason.h"
#include "street/StreetGame.h"

// The fart button: the fart bar fills by itself; holding the button under the cover of a
// passing car drains it and earns points; a burst bar or an uncovered fart loses the game.
class FartController : public FartControl {
public:
    static constexpr float kCircleDegreesPerSecond = 115;
    static constexpr float kPointsPerSecond = 2;
    static constexpr float kStealthChargePerSecond = 3;
    static constexpr float kFartSoundPeriod = 0.7f;

    engine::Ref<ui::Image> fartProgressBar;
    float stepFart = 10;
    float speedFilling = 5;
    engine::Ref<ui::Button> fartButton;

    static inline float& FartProgress = StreetGame::state.fartController.FartProgress;
    static inline bool& isFullFartBar = StreetGame::state.fartController.isFullFartBar;
    // Why isFullFartBar was raised: set once each time it goes up.
    static inline LossReason& lossReason = StreetGame::state.fartController.lossReason;
    static inline bool& _isPointerDown = StreetGame::state.fartController._isPointerDown;
    static inline bool& isTutor = StreetGame::state.fartController.isTutor;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void PlayFartSound();

    // Whether a fart right now is covered by the noise of a car on the road: the rule this
    // button plays by, and what the cover indicator shows.
    static bool isCovered();

    FartController();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    ui::Button* button() const override { return fartButton.get(); }
    void PlaySound() override { PlayFartSound(); }

private:
    void FartProcess(float dt);
    static void RaiseLoss(LossReason reason);

    static const Kind kKind;
    std::size_t stealthListener_ = 0;
};
