#include "street/FartControl.h"

#include "platform/audio/Audio.h"
#include "street/GameController.h"

void FartControl::Awake() {
    kind_.stopEffect();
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

void FartControl::TurnCircle(float dt) const {
    if (engine::GameObject* circle = dynamicCircle.get())
        circle->transform.SetRotation(circle->transform.rotation() +
                                      kind_.circleDegreesPerSecond * dt);
}
