/*
 * Drives one hold from press to release through the Kind table of function pointers, so nothing
 * here depends on which button it is. BeginHold starts the effect, the repeated sound and the
 * flag; EndHold undoes all three and may run when nothing is held, as SetInteractable makes it do.
 * Release pauses the sounds first, and StopRunning gets that far only in tap mode with a fart
 * going.
 */
#include "street/FartControl.h"

#include "core/AccessibilityOptions.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "street/GameController.h"

void FartControl::Awake() {
    // Read once per street game: the options are changed in the main menu's settings.
    tapToToggle_ = AccessibilityOptions::TapToToggle();
    stillCircle_ = AccessibilityOptions::ReducedMotion();
    kind_.stopEffect();
    // The flag is static and outlives the scene, so a hold cut short by leaving the street would
    // otherwise still read as held.
    kind_.pointerDown = false;
    // The listener holds a weak handle: a scene unloaded without hooks leaves no dangling one.
    engine::Ref<FartControl> self(this);
    gameoverListener_ = GameController::OnGameover.AddListener([self](bool value) {
        if (self) self->SetInteractable(value);
    });
}

void FartControl::OnDestroy() {
    kind_.stopEffect();
    GameController::OnGameover.RemoveListener(gameoverListener_);
}

void FartControl::SetInteractable(bool value) {
    if (ui::Button* control = button()) control->SetInteractable(value);
    // Runs for true as well as false: switching the button back on also starts from no hold.
    EndHold();
}

void FartControl::BeginHold() {
    kind_.playEffect();
    InvokeRepeating(
        kind_.soundInvoke, [this] { PlaySound(); }, 0, kind_.soundPeriod);
    kind_.pointerDown = true;
}

void FartControl::EndHold() {
    kind_.pointerDown = false;
    kind_.stopEffect();
    CancelInvoke(kind_.soundInvoke);
}

void FartControl::Release() {
    audio::Audio::Manager().Pause();
    EndHold();
}

void FartControl::OnApplicationPause() {
    StopRunning();
}

void FartControl::StopRunning() {
    if (!tapToToggle_ || !kind_.pointerDown) return;
    Release();
    OnRunningStopped();
}

void FartControl::StopRunningWhilePaused() {
    if (engine::Time::timeScale == 0) StopRunning();
}

void FartControl::ShowKeyHint() const {
    engine::GameObject* hint = keyHint.get();
    const bool shown = ui::EventSystem::KeyboardUsed();
    if (hint && hint->activeSelf() != shown) hint->SetActive(shown);
}

void FartControl::TurnCircle(float dt) const {
    if (stillCircle_) return;
    if (engine::GameObject* circle = dynamicCircle.get())
        circle->transform.SetRotation(circle->transform.rotation() +
                                      kind_.circleDegreesPerSecond * dt);
}
