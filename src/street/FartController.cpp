#include "street/FartController.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Time.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/MainCharacterController.h"
#include "street/StealthFartController.h"
#include "street/VehicleController.h"

namespace {
constexpr const char* kFartSoundInvoke = "PlayFartSound";

void Turn(engine::GameObject* circle, float degrees) {
    if (circle) circle->transform.SetRotation(circle->transform.rotation() + degrees);
}
}  // namespace

void FartController::Awake() {
    MainCharacterController::StopFartEffect();
    _isPointerDown = false;
    // The listeners hold a weak handle: a scene unloaded without hooks leaves no dangling one.
    engine::Ref<FartController> self(this);
    const auto setInteractable = [self](bool value) {
        if (self) self->SetInteractable(value);
    };
    gameoverListener_ = GameController::OnGameover.AddListener(setInteractable);
    stealthListener_ = StealthFartController::OnStealthPressed.AddListener(setInteractable);
}

void FartController::Start() {
    if (fartProgressBar) fartProgressBar->fillAmount = FartProgress / maxProgress;
}

void FartController::OnDestroy() {
    MainCharacterController::StopFartEffect();
    GameController::OnGameover.RemoveListener(gameoverListener_);
    StealthFartController::OnStealthPressed.RemoveListener(stealthListener_);
}

void FartController::OnPointerDown(const ui::PointerEvent&) {
    // Taken whatever the button's state: after a win the character may still fart.
    MainCharacterController::PlayFartEffect();
    InvokeRepeating(
        kFartSoundInvoke, [this] { PlayFartSound(); }, 0, kFartSoundPeriod);
    _isPointerDown = true;
}

void FartController::OnPointerUp(const ui::PointerEvent&) {
    audio::Audio::Manager().Pause();
    _isPointerDown = false;
    MainCharacterController::StopFartEffect();
    CancelInvoke(kFartSoundInvoke);
}

void FartController::PlayFartSound() {
    SoundManagerController::FartSound();
}

void FartController::SetInteractable(bool value) {
    if (fartButton) fartButton->SetInteractable(value);
    _isPointerDown = false;
    MainCharacterController::StopFartEffect();
    CancelInvoke(kFartSoundInvoke);
}

void FartController::Update() {
    const float dt = engine::Time::deltaTime;
    Turn(dynamicCircle.get(), kCircleDegreesPerSecond * dt);
    if (!isTutor) {
        FartProgress += speedFilling * dt;
        if (fartProgressBar) fartProgressBar->fillAmount = FartProgress / maxProgress;
    }
    if (FartProgress >= maxProgress) {
        isFullFartBar = true;  // the bar burst
    } else if (_isPointerDown) {
        if (VehicleController::isCarOnRoad()) {
            FartProcess(dt);
        } else {
            isFullFartBar = true;  // caught farting with nothing to cover it
        }
    }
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
