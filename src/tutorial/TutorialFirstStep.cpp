/*
 * Drives the fart button lesson by polling the bar every frame. StartStep empties both bars and
 * shows the step, Start wires the buttons and begins the message sequence, and OnMessageRemoved
 * frees the button. From then on Update weighs the bar, static state shared with FartController,
 * against the clicks in count, and StopStep tidies up and hands over to the registry.
 */
#include "tutorial/TutorialFirstStep.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "street/FartController.h"
#include "street/MainCharacterController.h"
#include "street/StealthFartController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFlags.h"

void TutorialFirstStep::StartStep() {
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    SetActive(showObject, true);
}

void TutorialFirstStep::Start() {
    if (StandDownIfGoing()) return;
    ShowControls();
    TutorialFlags::HoldStreetIdle();
    SetActive(tutorialMessage, false);
    AddOnClickListener(forceRemoveMessage, static_cast<TutorialMessageStep*>(this),
                       &TutorialMessageStep::ForciblyRemoveMessagePressed);
    SetActive(forceRemoveMessage, false);
    SetActive(fartArrow, false);
    AddOnClickListener(fartButton, this, &TutorialFirstStep::ClickCount);
    SetEnable(fartButton, false);
    SetActive(hidePointerDown, true);
    LookUpMessageAnimator();
    StartRoutine(WaitMessageAnimation());
}

void TutorialFirstStep::OnMessageRemoved() {
    SetEnable(fartButton, true);
    SetActive(hidePointerDown, false);
    SetActive(fartArrow, true);
    FartController::isTutor = false;
}

void TutorialFirstStep::Update() {
    FartController::FartProgress = std::min(FartController::FartProgress, kBarCap);
    if (FartController::_isPointerDown) {
        ReduceFartProgressBar();
        // With no click counted yet, holding drains the bar but cannot end the step.
        if (count < 1) return;
        if (FartController::FartProgress <= kDrainedAt) {
            StopStep();
            return;
        }
    }
    // After one click only the held branch above can end the step. At six clicks count > 5 holds,
    // so the step ends even with the bar at 70.
    if (count < 2) return;
    if (FartController::FartProgress <= kDrainedAt || count > kMostClicks) StopStep();
}

void TutorialFirstStep::ReduceFartProgressBar() {
    FartController::FartProgress -= kDrainPerSecond * engine::Time::deltaTime;
}

void TutorialFirstStep::StopStep() {
    if (!BeginStop()) return;
    engine::Log::Info("TutorialFirstStep - StopStep");
    FartController::isTutor = false;
    // The bars are cleared before TutorialController::Stop, because that starts the next step,
    // whose StartStep sets its own values; clearing them later would wipe those.
    FartController::FartProgress = 0;
    StealthFartController::ProgressStealth = 0;
    MainCharacterController::StopFartEffect();
    TutorialController::Stop(id);
    DestroyStep();
}
