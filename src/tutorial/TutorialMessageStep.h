#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialStepUiAbstract.h"

// What the four tutorial steps of the street share: the message that shows before the player
// may act (a pause, the message forced up for a while, then closable, then closing by itself
// with its "HideMessage" animation) and the null-safe ways a step shows, hides and switches
// its objects. Each step says what its message waits for and what closing it releases.
class TutorialMessageStep : public TutorialStepUiAbstract {
public:
    static constexpr float kHideAnimationSeconds = 0.5f;

    float timeForWaitBeforeShowMessageBox = 1.5f;
    float timeForForcedShowMessageBox = 3;
    float timeForAutoHideMessage = 5;
    engine::Ref<engine::GameObject> showObject;
    engine::Ref<engine::GameObject> tutorialMessage;
    engine::Ref<ui::Button> forceRemoveMessage;
    engine::Ref<engine::GameObject> fartArrow;
    engine::Ref<ui::Button> fartButton;
    engine::Ref<engine::GameObject> hidePointerDown;
    // The street controls this step uses; a tutorial game hides the controls at its start
    // and each step shows the ones it teaches.
    std::vector<engine::Ref<engine::GameObject>> controls;

    // Bound to the step's skip button.
    virtual void OnSkipButtonPressed() { StopStep(); }
    // Bound to the message's close button.
    void ForciblyRemoveMessagePressed();

protected:
    // Hides the step until it is due and registers it; a refused step takes its object
    // with it.
    bool RegisterHidden();
    // Destroys the step's object and the step.
    void DestroyStep();
    void LookUpMessageAnimator();
    void ShowControls();
    // True the first time only: a skip and the step's own end in one frame stop it once, so
    // the tutorial never jumps over the next step.
    bool BeginStop();

    engine::Routine WaitMessageAnimation();
    engine::Routine ForciblyRemoveMessage();

    // The set-up the message waits for before its pause starts.
    virtual bool SetUpPending() const;
    // Runs when the sequence begins, before it waits for the set-up.
    virtual void OnMessageSequenceStart() {}
    // Runs when the pause before the message is over; returns a further wait in seconds.
    virtual float OnMessageDue() { return 0; }
    virtual void OnMessageShown() {}
    // What closing the message makes usable again.
    virtual void OnMessageRemoved() = 0;

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool value);
    static void SetActive(const engine::Ref<ui::Button>& button, bool value);
    static void SetEnable(const engine::Ref<ui::Button>& button, bool value);
    static void SetBoolAnimation(const engine::Ref<ui::Animator>& animator, std::int32_t parameter,
                                 bool value);
    static void DestroyIfExists(const engine::Ref<engine::GameObject>& object);

    // A click on the button calls the method for as long as this step lives.
    template <class Step>
    static void AddOnClickListener(const engine::Ref<ui::Button>& button, Step* step,
                                   void (Step::*method)()) {
        if (!button) return;
        engine::Ref<Step> self(step);
        button->onClick.AddListener([self, method] {
            if (self) (self.get()->*method)();
        });
    }

    static const std::int32_t HideMessage;

    std::int32_t count = 0;
    engine::Ref<ui::Animator> messageAnimator;

private:
    bool stopping_ = false;
};
