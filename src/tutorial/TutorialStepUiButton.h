#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialStepUiAbstract.h"

// The simplest step: its interface and a button; a click on the button ends the step.
class TutorialStepUiButton : public TutorialStepUiAbstract {
public:
    engine::Ref<ui::Button> button;
    engine::Ref<engine::GameObject> ui;

    bool InitStep() override;
    void StartStep() override;
    void StopStep() override;

private:
    bool listening_ = false;
};
