/*
 * Ties a step's life to the registry. Awake enters it through the virtual InitStep, StopStep moves
 * the tutorial on, and destruction without a stop only takes the step out.
 */
#include "tutorial/TutorialStepUiAbstract.h"

#include "platform/engine/GameObject.h"
#include "tutorial/TutorialController.h"

TutorialStepUiAbstract::~TutorialStepUiAbstract() {
    // The registry keeps plain pointers, so the entry must go before the object does.
    TutorialController::Forget(*this);
}

void TutorialStepUiAbstract::Awake() {
    if (!InitStep()) engine::GameObject::Destroy(this);
}

bool TutorialStepUiAbstract::InitStep() {
    return TutorialController::Add(*this);
}

void TutorialStepUiAbstract::StopStep() {
    TutorialController::Stop(id);
}

bool TutorialStepUiAbstract::StandDownIfGoing() {
    for (const engine::GameObject* object = &gameObject(); object; object = object->parent()) {
        if (object->IsDestroyPending()) {
            SetEnabled(false);
            return true;
        }
    }
    return false;
}
