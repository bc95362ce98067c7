#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "tutorial/ITutorialStep.h"

// The component base of every tutorial step: it registers its step when it is created and
// destroys itself when the registry refuses it.
class TutorialStepUiAbstract : public engine::Component, public ITutorialStep {
public:
    ~TutorialStepUiAbstract() override;

    std::int32_t Id() const override { return id; }
    bool InitStep() override;
    void StartStep() override {}
    void StopStep() override;

    // The step number; the first step carries 0, the following ones increasing numbers.
    std::int32_t id = 0;

protected:
    void Awake() override;
    // True when this step's object or one above it is being destroyed this frame (the game
    // controller removes the steps of an ordinary game): the step then switches itself off,
    // so neither its set-up nor its per-frame work touches that game.
    bool StandDownIfGoing();
};
