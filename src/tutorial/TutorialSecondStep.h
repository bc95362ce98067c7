#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "tutorial/TutorialMessageStep.h"

// The second step shows what a fart without cover does: the bystander comes into view,
// outlined, and the first fart with no car on the road after its message is noticed (the
// "oh" picture and the failure sound), after which the step ends.
class TutorialSecondStep : public TutorialMessageStep {
public:
    static constexpr float kBarCap = 80;
    static constexpr float kDrainPerSecond = 15;
    static constexpr float kBystanderSeconds = 0.5f;
    static constexpr float kNoticedSeconds = 0.5f;
    static constexpr float kOhSeconds = 2;

    engine::Ref<engine::GameObject> ohImage;

    TutorialSecondStep() { count = 1; }

    bool InitStep() override;
    void StartStep() override;
    void StopStep() override;
    void ReduceFartProgressBar();
    void ClickCount() { ++count; }

protected:
    void Start() override;
    void Update() override;
    bool SetUpPending() const override;
    float OnMessageDue() override;
    void OnMessageRemoved() override;

private:
    engine::Routine OhMessage();

    bool lessonShown_ = false;  // the message has been up and closed
};
