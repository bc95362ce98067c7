#include "street/StealthFartController.h"

#include "platform/engine/Time.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "street/FartController.h"
#include "street/GamePoints.h"
#include "street/MainCharacterController.h"

const FartControl::Kind StealthFartController::kKind{
    &MainCharacterController::PlayStealthFartEffect,
    &MainCharacterController::StopStealthFartEffect,
    "PlayStealthFartSound",
    kSoundPeriod,
    kCircleDegreesPerSecond,
    StealthFartController::_isPointerDown,
};

StealthFartController::StealthFartController() : FartControl(kKind) {}

void StealthFartController::Start() {
    if (stealthFartProgressBar) stealthFartProgressBar->fillAmount = ProgressStealth / maxProgress;
}

void StealthFartController::OnPointerDown(const ui::PointerEvent&) {
    if (tapToToggle() && running()) {  // the second tap
        StopRunning();
        return;
    }
    if (stealthFartButton && !stealthFartButton->interactable()) return;
    BeginHold();
    OnStealthPressed.Invoke(false);  // the fart button goes quiet meanwhile
}

void StealthFartController::OnPointerUp(const ui::PointerEvent&) {
    if (tapToToggle()) return;  // the stealth fart runs on until the next tap
    Release();
    OnStealthPressed.Invoke(true);
}

void StealthFartController::OnRunningStopped() {
    OnStealthPressed.Invoke(true);  // as a release would: the fart button comes back
}

void StealthFartController::PlayStealthFartSound() {
    SoundManagerController::StealthFartSound();
}

void StealthFartController::Update() {
    const float dt = engine::Time::deltaTime;
    StopRunningWhilePaused();
    TurnCircle(dt);
    ShowKeyHint();
    const float fill = ProgressStealth / maxProgress;
    if (stealthFartProgressBar) stealthFartProgressBar->fillAmount = fill;
    // Checked every frame, so an empty bar switches the button off whatever else said.
    if (fill <= kEmptyFill) {
        StopRunning();
        MainCharacterController::StopStealthFartEffect();
        if (stealthFartButton) stealthFartButton->SetInteractable(false);
        return;
    }
    if (stealthFartButton) stealthFartButton->SetInteractable(true);
    if (!_isPointerDown) return;
    StealthProcess(dt);
    // Ran dry: the effect and the sound end, but the fart button waits for the release. A tap
    // started fart has no release to wait for: it ends here and gives the fart button back.
    if (ProgressStealth <= 0) {
        if (tapToToggle())
            StopRunning();
        else
            EndHold();
    }
}

void StealthFartController::StealthProcess(float dt) {
    if (ProgressStealth <= 0) return;
    Vibration::VibrationController::StealthFartVibration();
    GamePoints::PointsGame += kPointsPerSecond * dt;
    ProgressStealth -= stepStealthFart * dt;
    if (FartController::FartProgress > 0) FartController::FartProgress -= kFartDrainPerSecond * dt;
}
