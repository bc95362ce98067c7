/*
 * Runs the message sequence that opens a street step. WaitMessageAnimation waits for the set-up,
 * shows the message with its close button disabled, then enables the button and at last starts
 * ForciblyRemoveMessage, which a click can start earlier. The virtual hooks called on the way let
 * each step add its own work. The static helpers skip empty references, so a step may leave
 * objects unset.
 */
#include "tutorial/TutorialMessageStep.h"

#include "street/LocationController.h"

const std::int32_t TutorialMessageStep::HideMessage = ui::Animator::StringToHash("HideMessage");

void TutorialMessageStep::ForciblyRemoveMessagePressed() {
    StartRoutine(ForciblyRemoveMessage());
}

bool TutorialMessageStep::RegisterHidden() {
    // Hiding comes before registering, because the registry starts a due step at once and
    // StartStep shows this object again; the other order would leave a due step hidden.
    SetActive(showObject, false);
    if (!TutorialStepUiAbstract::InitStep()) {
        DestroyIfExists(showObject);
        return false;
    }
    return true;
}

void TutorialMessageStep::DestroyStep() {
    DestroyIfExists(showObject);
    engine::GameObject::Destroy(this);
}

void TutorialMessageStep::LookUpMessageAnimator() {
    messageAnimator = tutorialMessage ? tutorialMessage->GetComponent<ui::Animator>() : nullptr;
}

void TutorialMessageStep::ShowControls() {
    for (const auto& control : controls) SetActive(control, true);
}

bool TutorialMessageStep::BeginStop() {
    // The flag is never lowered, so a StopStep that asks here first does its work a single time.
    if (stopping_) return false;
    stopping_ = true;
    return true;
}

bool TutorialMessageStep::SetUpPending() const {
    return LocationController::initializing();
}

engine::Routine TutorialMessageStep::WaitMessageAnimation() {
    OnMessageSequenceStart();
    engine::Ref<TutorialMessageStep> self(this);
    // Awaited by name: g++ 12 destroys the temporaries of a co_await expression twice.
    auto setUp = engine::WaitUntil([self] { return !self || !self->SetUpPending(); });
    co_await setUp;
    co_await engine::WaitForSeconds(timeForWaitBeforeShowMessageBox);
    // OnMessageDue does its work before the further wait, so what it brings into view is there
    // ahead of the message.
    if (const float further = OnMessageDue(); further > 0) {
        co_await engine::WaitForSeconds(further);
    }
    SetActive(tutorialMessage, true);
    SetBoolAnimation(messageAnimator, HideMessage, false);
    OnMessageShown();
    SetActive(forceRemoveMessage, true);
    SetEnable(forceRemoveMessage, false);
    co_await engine::WaitForSeconds(timeForForcedShowMessageBox);
    SetEnable(forceRemoveMessage, true);
    co_await engine::WaitForSeconds(timeForAutoHideMessage);
    // With the default times and no further wait, counted from the end of the set-up, the message
    // shows at 1.5 s, can be closed from 4.5 s, starts to close by itself at 9.5 s and is gone at
    // 10 s.
    StartRoutine(ForciblyRemoveMessage());
}

engine::Routine TutorialMessageStep::ForciblyRemoveMessage() {
    SetBoolAnimation(messageAnimator, HideMessage, true);
    // The object stays active for this half second so that the hide animation can play.
    co_await engine::WaitForSeconds(kHideAnimationSeconds);
    SetActive(tutorialMessage, false);
    SetActive(forceRemoveMessage, false);
    OnMessageRemoved();
}

void TutorialMessageStep::SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void TutorialMessageStep::SetActive(const engine::Ref<ui::Button>& button, bool value) {
    if (button) button->gameObject().SetActive(value);
}

void TutorialMessageStep::SetEnable(const engine::Ref<ui::Button>& button, bool value) {
    // Unlike SetActive, this leaves the button's object in the scene and switches only the button.
    if (button) button->SetEnabled(value);
}

void TutorialMessageStep::SetBoolAnimation(const engine::Ref<ui::Animator>& animator,
                                           std::int32_t parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

void TutorialMessageStep::DestroyIfExists(const engine::Ref<engine::GameObject>& object) {
    if (object) engine::GameObject::Destroy(object.get());
}
