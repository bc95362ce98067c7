#include "street/StealthFartController.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Time.h"
#include "services/SoundManagerController.h"
#include "services/VibrationController.h"
#include "street/FartController.h"
#include "street/GameController.h"
#include "street/GamePoints.h"
#include "street/MainCharacterController.h"

namespace {
constexpr const char* kSoundInvoke = "PlayStealthFartSound";
}  // namespace

void StealthFartController::Awake() {
    MainCharacterController::StopStealthFartEffect();
    _isPointerDown = false;
    engine::Ref<StealthFartController> self(this);
    gameoverListener_ = GameController::OnGameover.AddListener([self](bool value) {
        if (self) self->SetInteractable(value);
    });
}

void StealthFartController::Start() {
    if (stealthFartProgressBar) stealthFartProgressBar->fillAmount = ProgressStealth / maxProgress;
}

void StealthFartController::OnDestroy() {
    MainCharacterController::StopStealthFartEffect();
    GameController::OnGameover.RemoveListener(gameoverListener_);
}

void StealthFartController::OnPointerDown(const ui::PointerEvent&) {
    if (stealthFartButton && !stealthFartButton->interactable()) return;
    _isPointerDown = true;
    MainCharacterController::PlayStealthFartEffect();
    InvokeRepeating(
        kSoundInvoke, [this] { PlayStealthFartSound(); }, 0, kSoundPeriod);
    OnStealthPressed.Invoke(false);  // the fart button goes quiet meanwhile
}

void StealthFartController::OnPointerUp(const ui::PointerEvent&) {
    audio::Audio::Manager().Pause();
    MainCharacterController::StopStealthFartEffect();
    CancelInvoke(kSoundInvoke);
    _isPointerDown = false;
    OnStealthPressed.Invoke(true);
}

void StealthFartController::PlayStealthFartSound() {
    SoundManagerController::StealthFartSound();
}

void StealthFartController::SetInteractable(bool value) {
    if (stealthFartButton) stealthFartButton->SetInteractable(value);
    _isPointerDown = false;
    MainCharacterController::StopStealthFartEffect();
    CancelInvoke(kSoundInvoke);
}

void StealthFartController::Update() {
    const float dt = engine::Time::deltaTime;
    if (dynamicCircle) {
        dynamicCircle->transform.SetRotation(dynamicCircle->transform.rotation() +
                                             kCircleDegreesPerSecond * dt);
    }
    const float fill = ProgressStealth / maxProgress;
    if (stealthFartProgressBar) stealthFartProgressBar->fillAmount = fill;
    // Checked every frame, so an empty bar switches the button off whatever else said.
    if (fill <= kEmptyFill) {
        MainCharacterController::StopStealthFartEffect();
        if (stealthFartButton) stealthFartButton->SetInteractable(false);
        return;
    }
    if (stealthFartButton) stealthFartButton->SetInteractable(true);
    if (!_isPointerDown) return;
    StealthProcess(dt);
    // Ran dry: the effect and the sound end, but the fart button waits for the release.
    if (ProgressStealth <= 0) EndPress();
}

void StealthFartController::EndPress() {
    _isPointerDown = false;
    MainCharacterController::StopStealthFartEffect();
    CancelInvoke(kSoundInvoke);
}

void StealthFartController::StealthProcess(float dt) {
    if (ProgressStealth <= 0) return;
    Vibration::VibrationController::StealthFartVibration();
    GamePoints::PointsGame += kPointsPerSecond * dt;
    ProgressStealth -= stepStealthFart * dt;
    if (FartController::FartProgress > 0) FartController::FartProgress -= kFartDrainPerSecond * dt;
}
