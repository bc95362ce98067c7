/*
 * Runs a step made of a button and its interface. InitStep hides both before registering, since
 * the registry may call StartStep at once, and a click leads to StopStep, which advances the
 * tutorial and then destroys both.
 */
#include "tutorial/TutorialStepUiButton.h"

#include "tutorial/TutorialController.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
engine::GameObject* ObjectOf(const engine::Ref<ui::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}
}  // namespace

bool TutorialStepUiButton::InitStep() {
    Show(ObjectOf(button), false);
    Show(ui, false);
    if (!TutorialStepUiAbstract::InitStep()) {
        // A refused step gives its button and interface back to the scene instead of destroying
        // them.
        Show(ui, true);
        Show(ObjectOf(button), true);
        return false;
    }
    return true;
}

void TutorialStepUiButton::StartStep() {
    Show(ObjectOf(button), true);
    Show(ui, true);
    // However often StartStep runs, the listener is added once.
    if (button && !listening_) {
        listening_ = true;
        engine::Ref<TutorialStepUiButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->StopStep();
        });
    }
}

void TutorialStepUiButton::StopStep() {
    TutorialController::Stop(id);
    if (engine::GameObject* object = ObjectOf(button)) engine::GameObject::Destroy(object);
    if (ui) engine::GameObject::Destroy(ui.get());
}
