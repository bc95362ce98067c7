#include "street/FartController.h"

#include "platform/engine/Time.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "street/GamePoints.h"
#include "street/MainCharacterController.h"
#include "street/StealthFartController.h"
#include "street/VehicleController.h"

const FartControl::Kind FartController::kKind{
    &MainCharacterController::PlayFartEffect,
    &MainCharacterController::StopFartEffect,
    "PlayFartSound",
    kFartSoundPeriod,
    kCircleDegreesPerSecond,
    FartController::_isPointerDown,
};

FartController::FartController() : FartControl(kKind) {}

void FartController::Awake() {
    FartControl::Awake();
    // A stealth fart switches this button off while it lasts.
    engine::Ref<FartController> self(this);
    stealthListener_ = StealthFartController::OnStealthPressed.AddListener([self](bool value) {
        if (self) self->SetInteractable(value);
    });
}

void FartController::Start() {
    if (fartProgressBar) fartProgressBar->fillAmount = FartProgress / maxProgress;
}

void FartController::OnDestroy() {
    FartControl::OnDestroy();
    StealthFartController::OnStealthPressed.RemoveListener(stealthListener_);
}

void FartController::OnPointerDown(const ui::PointerEvent&) {
    if (tapToToggle() && running()) {  // the second tap
        StopRunning();
        return;
    }
    // Taken whatever the button's state: after a win the character may still fart.
    BeginHold();
}

void FartController::OnPointerUp(const ui::PointerEvent&) {
    if (tapToToggle()) return;  // the fart runs on until the next tap
    Release();
}

void FartController::PlayFartSound() {
    SoundManagerController::FartSound();
}

void FartController::Update() {
    const float dt = engine::Time::deltaTime;
    StopRunningWhilePaused();
    TurnCircle(dt);
    ShowKeyHint();
    if (!isTutor) {
        FartProgress += speedFilling * dt;
        if (fartProgressBar) fartProgressBar->fillAmount = FartProgress / maxProgress;
    }
    if (FartProgress >= maxProgress) {
        RaiseLoss(LossReason::BarBurst);
    } else if (_isPointerDown) {
        if (isCovered()) {
            FartProcess(dt);
            if (FartProgress <= 0) StopRunning();  // tap mode: nothing left to let out
        } else {
            RaiseLoss(LossReason::CaughtFarting);
        }
    }
}

bool FartController::isCovered() {
    return VehicleController::isCarOnRoad();
}

// The flag stays up every frame the cause holds; the reason is the one that raised it.
void FartController::RaiseLoss(LossReason reason) {
    if (!isFullFartBar) lossReason = reason;
    isFullFartBar = true;
}

void FartController::FartProcess(float dt) {
    Vibration::VibrationController::FartVibration();
    GamePoints::PointsGame += kPointsPerSecond * dt;
    if (FartProgress > 0) {
        FartProgress -= stepFart * dt;
        if (StealthFartController::ProgressStealth < 100) {
            StealthFartController::ProgressStealth += kStealthChargePerSecond * dt;
        }
    }
}
